/*
 * Keeps delayed handler calls and waiting sequences in one queue, ordered by due time and then by
 * order of request. Start runs a sequence's steps at once up to its first wait; RunDue later
 * resumes it through Advance, with each action run under the guard. EndHiddenSequences drops
 * sequences whose script's object is inactive but leaves delayed calls queued.
 */
#include "runtime/core/scheduler.h"

#include <algorithm>

namespace toyroom::runtime {

void Scheduler::Call(scene::Script& script, const scene::HandlerInfo& handler, Micros due) {
  queue_.emplace(Key{due, order_++}, Entry{&script, &handler, sequences_.end()});
}

void Scheduler::Start(scene::Script& script, scene::Sequence sequence, Micros now) {
  sequences_.push_back(Running{&script, std::move(sequence)});
  Advance(std::prev(sequences_.end()), now, false);
}

void Scheduler::Advance(std::list<Running>::iterator running, Micros now, bool guarded) {
  const auto& steps = running->sequence.steps();
  while (running->next < steps.size()) {
    const scene::Sequence::Step& step = steps[running->next];
    // The first visit queues the wait and returns; the second finds waited set and goes on to the
    // action.
    if (step.wait > 0.0 && !running->waited) {
      queue_.emplace(Key{now + ToMicros(step.wait), order_++},
                     Entry{running->script, nullptr, running});
      running->waited = true;
      return;
    }
    running->waited = false;
    ++running->next;
    if (!step.action) continue;
    if (guarded) {
      // Stays true when the guard swallows a HandlerStopped, and the remaining steps are then
      // dropped.
      bool stopped = true;
      guard_(*running->script, [&] {
        step.action();
        stopped = false;
      });
      if (stopped) break;
    } else {
      step.action();
    }
  }
  sequences_.erase(running);
}

void Scheduler::EndHiddenSequences() {
  for (auto it = sequences_.begin(); it != sequences_.end();) {
    if (it->script->object().activeInHierarchy()) {
      ++it;
      continue;
    }
    // Queue entries hold iterators into sequences_, so they go before the sequence does.
    std::erase_if(queue_, [&](const auto& entry) {
      return entry.second.handler == nullptr && entry.second.sequence == it;
    });
    it = sequences_.erase(it);
  }
}

void Scheduler::RunDue(Micros now) {
  // With order_ at 5, a call requested during this run gets number 5 or higher and waits for the
  // next run, even if already due.
  const std::uint64_t limit = order_;
  for (;;) {
    // Entries are ordered by due time; those requested during this run are passed over.
    auto due = queue_.begin();
    while (due != queue_.end() && due->first.first <= now && due->first.second >= limit)
      ++due;
    if (due == queue_.end() || due->first.first > now) return;
    const Entry entry = due->second;
    queue_.erase(due);
    if (entry.handler != nullptr) {
      if (onCall_) onCall_(*entry.script, *entry.handler);
      guard_(*entry.script, [&] { entry.handler->call(*entry.script); });
    } else {
      Advance(entry.sequence, now, true);
    }
  }
}

std::size_t Scheduler::pendingCalls() const {
  return static_cast<std::size_t>(std::count_if(
      queue_.begin(), queue_.end(), [](const auto& entry) { return entry.second.handler; }));
}

}  // namespace toyroom::runtime
