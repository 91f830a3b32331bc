// The web build played in Chromium with real touch events: the title, the menu, every place
// answering a finger, a family member carried to a seat by one finger and two carried at once
// by two, the back button, the parental gate against a child's taps, sound after the first
// tap, a rotation mid-game, and a second visit offline.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { evaluate, launch, line, object, openGame, phone, serve, site, state, until, untilLoaded,
  untilScene } from './support.mjs';

describe('the game in a phone browser', () => {
  let server;
  let chromium;
  before(async () => {
    server = await serve(site);
    chromium = await launch();
  });
  after(async () => {
    await chromium?.close();
    server?.close();
  });

  test('a child taps Play, a place, moves the family about with one and two fingers, and goes back home', async () => {
    const { page, errors, touch } = await openGame(chromium.browser, server.url);
    assert.equal((await state(page)).scene, 'Title-scene');
    // The canvas has a pixel for every pixel of the screen, so the picture is crisp.
    const canvas = await evaluate(page, () => ({
      width: document.getElementById('canvas').width, wanted: innerWidth * devicePixelRatio }));
    assert.equal(canvas.width, canvas.wanted);

    await untilLoaded(page);
    await touch.tapObject('button');
    await untilScene(page, 'Selection_Scene 1');
    // The tap came as a finger, and the browser made no mouse press of it as well.
    assert.deepEqual(await evaluate(page, () => {
      const { fingerDowns, mouseDowns } = toyroomTest.state();
      return { fingerDowns, mouseDowns };
    }), { fingerDowns: 1, mouseDowns: 0 });
    await touch.tapObject('Cafe-scene');
    await untilScene(page, 'Cafe-scene');
    await until(page, () => toyroomTest.object('boy1').parent === 'chair3' &&
      toyroomTest.object('girl1').parent === 'chair2');

    // Two fingers at once, each its own drag: the boy and the girl both get down.
    const boy = await object(page, 'boy1');
    const girl = await object(page, 'girl1');
    await touch.drag(line([boy.x, boy.y], [330, 250]), line([girl.x, girl.y], [900, 250]));
    await until(page, () => toyroomTest.object('boy1').parent === 'members' &&
      toyroomTest.object('girl1').parent === 'members');

    // One finger carries the baby onto the chair the boy left, where he sits.
    const baby = await object(page, 'babyboy');
    const chair = await object(page, 'chair3');
    await touch.drag(line([baby.x, baby.y], [chair.x, chair.y - 20]));
    await until(page, () => toyroomTest.object('babyboy').parent === 'chair3');

    // The phone's back button (a step back in the page's history) leads home to the menu, and
    // the page stays.
    await page.goBack();
    await untilScene(page, 'Selection_Scene 1');
    assert.deepEqual(errors, []);
  });

  test('every place on the menu opens to a tap and answers a finger', async () => {
    // Each card with a family member found in its place.
    const places = [['Cafe-scene', 'boy1'], ['Computer-scene', 'boy1'], ['Cort-scene', 'boy1'],
      ['Train-scene 1', 'boy1'], ['officenews-scene', 'girl1'], ['park-scene', 'boy1'],
      ['down-scene', 'boy1']];
    const { page, errors, touch } = await openGame(chromium.browser, server.url);
    await untilLoaded(page);
    await touch.tapObject('button');
    await untilScene(page, 'Selection_Scene 1');
    for (const [card, member] of places) {
      await touch.tapObject(card);
      await untilScene(page, card);
      // A place seats its family in its first moments, later on a loaded machine: the finger
      // goes where the member is once it has stayed put for a frame (a rider that rocks never
      // does, and is taken where it is after a few tries).
      let from = await object(page, member);
      for (let tries = 0; tries < 30; ++tries) {
        await touch.frame();
        const now = await object(page, member);
        if (now.x === from.x && now.y === from.y) break;
        from = now;
      }
      // A finger holds the member and moves away; the member follows it while it is held.
      assert.ok(from.found && from.shown, `${card}: no ${member} to hold`);
      const to = [from.x + (from.x < 640 ? 150 : -150), from.y - 60];
      const path = line([from.x, from.y], to, 8);
      await touch.send('touchStart', await touch.points([[1, ...path[0]]]));
      await touch.frame();
      for (const at of path.slice(1)) {
        await touch.send('touchMove', await touch.points([[1, ...at]]));
        await touch.frame();
      }
      await until(page, (name, [x, y], away) => {
        const held = toyroomTest.object(name);
        return Math.hypot(held.x - x, held.y - y) < away / 2;
      }, member, to, Math.hypot(to[0] - from.x, to[1] - from.y));
      await touch.send('touchEnd', []);
      await touch.frame();
      await page.goBack();
      await untilScene(page, 'Selection_Scene 1');
    }
    assert.deepEqual(errors, []);
  });

  test('the parental gate refuses a child\'s taps and opens no link', async () => {
    const { page, touch } = await openGame(chromium.browser, server.url);
    await untilLoaded(page);
    // A tap beside the gate's panel closes it at once, and the game goes on.
    await touch.tapObject('rate');
    await until(page, () => toyroomTest.state().gate);
    await touch.tap(150, 360);
    for (let i = 0; i < 3; ++i) await touch.frame();
    assert.equal((await state(page)).gate, false, 'a tap beside the panel left the gate open');
    // A child hammering the keypad's 0 (no answer starts with it) gets wrong tries until the
    // gate locks and closes itself.
    await touch.tapObject('rate');
    await until(page, () => toyroomTest.state().gate);
    for (let tap = 0; tap < 40 && (await state(page)).gate; ++tap) {
      await touch.tap(640, 622);
      for (let i = 0; i < 6; ++i) await touch.frame();
    }
    await until(page, () => !toyroomTest.state().gate);
    assert.deepEqual(await evaluate(page, () => toyroomTest.links), []);
    assert.equal((await state(page)).scene, 'Title-scene');
  });

  test('sound that the browser holds back runs once the first tap has come', async () => {
    const { page, touch } = await openGame(chromium.browser, server.url);
    await untilLoaded(page);
    // A phone's browser starts the page's audio suspended until a gesture; headless Chromium
    // lets it run at once whatever its autoplay switch says, so the test holds it back itself
    // (from the page's own script, which is no gesture).
    await until(page, () => toyroomTest.audio() !== 'none');
    await evaluate(page, () => Module.SDL2.audioContext.suspend());
    assert.equal(await evaluate(page, () => toyroomTest.audio()), 'suspended');
    await touch.tap(640, 200);
    await until(page, () => toyroomTest.audio() === 'running');
  });

  test('turned upright and back, the game keeps its picture whole and its taps true', async () => {
    const { page, errors, touch } = await openGame(chromium.browser, server.url);
    await untilLoaded(page);
    const canvasFits = () => {
      const canvas = document.getElementById('canvas');
      return canvas.width === Math.floor(innerWidth * devicePixelRatio) &&
        canvas.height === Math.floor(innerHeight * devicePixelRatio);
    };
    await page.setViewport({ ...phone, width: 720, height: 1280, isLandscape: false });
    await until(page, canvasFits);
    // Upright the picture sits in bars above and below; a tap on Play still lands on it.
    await touch.tapObject('button');
    await untilScene(page, 'Selection_Scene 1');
    // Back on its side in a window of another shape (bars at the sides now).
    await page.setViewport({ ...phone, width: 1100, height: 520 });
    await until(page, canvasFits);
    await touch.tapObject('park-scene');
    await untilScene(page, 'park-scene');
    assert.deepEqual(errors, []);
  });

  test('a second visit plays offline, with the pictures the first one kept', async () => {
    // A server of its own, to be shut down between the visits.
    const own = await serve(site);
    const first = await openGame(chromium.browser, own.url);
    await evaluate(first.page, () => navigator.serviceWorker.ready);
    // The pictures it rasterised for this screen are saved.
    await until(first.page, () => toyroomTest.kept > 0);
    const pictures = '/libsdl/toyroom/pictures';
    assert.deepEqual(await evaluate(first.page, () => toyroomTest.keptAtFirstFrame), []);
    const kept = await evaluate(first.page, (folder) => toyroomTest.files(folder), pictures);
    await first.page.close();
    own.close();

    const second = await openGame(chromium.browser, own.url);
    assert.equal((await state(second.page)).scene, 'Title-scene');
    // Its first frame already had them, back from IndexedDB.
    const back = await evaluate(second.page, () => toyroomTest.keptAtFirstFrame);
    assert.ok(back.length > 0, 'no kept picture came back');
    assert.deepEqual(back.filter((name) => !kept.includes(name)), []);
    // The browser's word on the network is the game's.
    await second.page.setOfflineMode(true);
    await until(second.page, () => !toyroomTest.state().online);
    await second.page.setOfflineMode(false);
    await until(second.page, () => toyroomTest.state().online);
    assert.deepEqual(second.errors, []);
  });
});
