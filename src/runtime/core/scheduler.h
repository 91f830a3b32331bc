#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <utility>

#include "runtime/core/clock.h"
#include "scene/script.h"
#include "scene/script_type.h"
#include "scene/sequence.h"

namespace toyroom::runtime {

// Delayed calls and timed sequences of one scene. Both run at frame boundaries when due, in
// due-time order, ties in request order; anything requested while due work runs waits for the
// next frame. Delayed calls are never merged or cancelled and run even when their object is
// hidden; a sequence ends, with its remaining steps, once its object is no longer active in
// the hierarchy. Everything pending dies with the scheduler, that is with the scene.
class Scheduler {
 public:
  // Runs one piece of script work with the dispatcher's protection around it.
  using Guard = std::function<void(scene::Script&, const std::function<void()>&)>;

  // Told of each delayed call as it runs (the trace).
  using OnCall = std::function<void(scene::Script&, const scene::HandlerInfo&)>;

  Scheduler(Guard guard, OnCall onCall) : guard_(std::move(guard)), onCall_(std::move(onCall)) {}

  void Call(scene::Script& script, const scene::HandlerInfo& handler, Micros due);
  // Runs the steps up to the first wait at once (unguarded: inside the caller's handler).
  void Start(scene::Script& script, scene::Sequence sequence, Micros now);
  // Ends every sequence whose object is no longer active in the hierarchy.
  void EndHiddenSequences();
  void RunDue(Micros now);

  std::size_t pendingCalls() const;
  std::size_t runningSequences() const { return sequences_.size(); }
  // The earliest due time of anything pending, or -1.
  Micros nextDue() const { return queue_.empty() ? -1 : queue_.begin()->first.first; }

 private:
  struct Running {
    scene::Script* script;
    scene::Sequence sequence;
    std::size_t next = 0;  // index of the step to run when due
    bool waited = false;   // the wait before step `next` has been scheduled
  };
  struct Entry {
    scene::Script* script = nullptr;
    const scene::HandlerInfo* handler = nullptr;  // a delayed call
    std::list<Running>::iterator sequence;        // otherwise, a sequence's next step
  };
  using Key = std::pair<Micros, std::uint64_t>;

  // Runs steps of `running` from its next one until a wait; returns false when it has ended.
  void Advance(std::list<Running>::iterator running, Micros now, bool guarded);

  Guard guard_;
  OnCall onCall_;
  std::uint64_t order_ = 0;
  std::map<Key, Entry> queue_;
  std::list<Running> sequences_;
};

}  // namespace toyroom::runtime
