// Handle operations: kill, complete, rewind, pause, per-target kills, dead targets, failures.
#include <gtest/gtest.h>

#include <stdexcept>

#include "TweenFixture.h"

using namespace engine;

namespace {
// A linear tween of probe->f from its value to 10 over 1 s, tracing every callback.
Tween Traced(TweenTest& t, Probe* p, std::function<std::function<void()>(std::string)> note) {
  (void)t;
  // Note is a protected member of the fixture, out of reach for a free function, so each test
  // hands it in wrapped in a lambda.
  return p->TweenF(10, 1)
      .SetEase(Ease::Linear)
      .OnUpdate(note("update"))
      .OnLoop(note("loop"))
      .OnComplete(note("complete"))
      .OnKill(note("kill"));
}
}  // namespace

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
  auto note = [this](std::string n) { return Note(std::move(n)); };
  Tween t = Traced(*this, probe, note);
  Step(0.5f);
  t.Kill();
  // A plain Kill adds only the kill callback: no final update, no loop and no complete.
  EXPECT_EQ(trace, (Trace{"update", "kill"}));
  EXPECT_FALSE(t.IsActive());
  Step(0.5f);
  EXPECT_NEAR(probe->f, 5, 1e-5f);
  // Every operation on a dead handle does nothing.
  t.Complete();
  t.Play();
  t.Restart();
  // Even the completing form writes no end value through a dead handle.
  t.Kill(true);
  t.SetEase(Ease::InBack).OnComplete(Note("never"));
  EXPECT_EQ(trace, (Trace{"update", "kill"}));
  EXPECT_EQ(harness.CountLog(LogLevel::Warning) + harness.errors(), 0);

  trace.clear();
  probe->f = 0;
  Tween u = Traced(*this, probe, note);
  Step(0.25f);
  u.Kill(true);
  EXPECT_EQ(probe->f, 10);
  // The first update belongs to the step. Kill(true) then writes the end value and reports it as
  // update, loop, complete and kill, in that order.
  EXPECT_EQ(trace, (Trace{"update", "update", "loop", "complete", "kill"}));
}

TEST_F(TweenTest, CompleteWorksDuringTheDelayAndWritesTheEnd) {
  auto note = [this](std::string n) { return Note(std::move(n)); };
  probe->f = 2;
  Tween t = Traced(*this, probe, note).SetDelay(1);
  Step(0.5f);
  EXPECT_TRUE(trace.empty());
  // The tween is 0.5 s into a 1 s delay. Complete skips the remaining delay and the whole run, and
  // still sends the full set of callbacks.
  t.Complete();
  EXPECT_EQ(probe->f, 10);
  EXPECT_EQ(trace, (Trace{"update", "loop", "complete", "kill"}));
  EXPECT_FALSE(t.IsActive());

  // An endless yoyo completes at the end of the loop it is in.
  float v = 0;
  Tween endless = Tween::Float(0, 1, 1, [&](float x) { v = x; }).SetLoops(-1, LoopType::Yoyo);
  Step(1.5f);  // on the way back
  // At 1.5 s the second loop is running back from 1 to 0, so its end is 0 and not the tween's end
  // value of 1.
  endless.Complete();
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, CompleteFromTheTweensOwnCallbackHappensAfterTheStep) {
  // Declared before it is assigned because the setter captures the handle by reference and reads
  // it only when a step runs.
  Tween t;
  int updates = 0, completes = 0;
  t = Tween::Float(0, 10, 1,
                   [&](float v) {
                     probe->f = v;
                     // At 0.25 s the value is 2.5, which triggers the request; the tween waits
                     // until the step is over to act on it. The final write of 10 comes through
                     // this setter again and repeats the request, which must not complete the
                     // tween twice.
                     if (v > 2) t.Complete();
                   })
          .SetEase(Ease::Linear)
          .OnUpdate([&] { ++updates; })
          .OnComplete([&] { ++completes; });
  Step(0.25f);
  EXPECT_EQ(probe->f, 10);
  EXPECT_EQ(updates, 2);  // the step's, then the final one
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RewindRestoresTheStartPausedAndPlayOrRestartGoOn) {
  Transform* tr = box->transform();
  Tween t = TransformTween::Scale(tr, 2.0f, 1).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_NEAR(tr->localScale().x, 1.5f, 1e-5f);
  t.Rewind();
  EXPECT_EQ(tr->localScale(), Vector3::one());
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  Step(0.5f);
  EXPECT_EQ(tr->localScale(), Vector3::one());
  t.Play();
  // A quarter second after Play the scale is 1.25, so play began at the start again and not at the
  // 0.5 s reached before Rewind.
  Step(0.25f);
  EXPECT_NEAR(tr->localScale().x, 1.25f, 1e-5f);
  t.Pause();
  Step(0.25f);
  EXPECT_NEAR(tr->localScale().x, 1.25f, 1e-5f);
  // Restart also ends the pause: the next half second moves the scale to 1.5 without a call to
  // Play.
  t.Restart();
  EXPECT_EQ(tr->localScale(), Vector3::one());
  Step(0.5f);
  EXPECT_NEAR(tr->localScale().x, 1.5f, 1e-5f);
  t.Kill();

  // The hint pulse: an endless yoyo rewound then killed leaves the pre-pulse scale.
  tr->SetLocalScale({0.8f, 0.8f, 0.8f});
  Tween pulse = TransformTween::Scale(tr, 1.15f, 0.6f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
  // Fifty frames are about 0.83 s, which is inside the second loop of 0.6 s, on the way back, with
  // the scale still above 0.8.
  for (int i = 0; i < 50; ++i) Step(1.0f / 60);
  // Rewind has to come before Kill, since Kill leaves the value where it is and a dead handle can
  // no longer rewind.
  pulse.Rewind();
  pulse.Kill();
  Step(0.1f);
  EXPECT_EQ(tr->localScale(), (Vector3{0.8f, 0.8f, 0.8f}));

  // Rewinding in the delay restarts the delay; nothing was written yet.
  probe->f = 3;
  Tween waiting = probe->TweenF(10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  Step(0.4f);
  waiting.Restart();
  // The two waits add up to 0.8 s, more than the 0.5 s delay, so the value stays at 3 only because
  // Restart began the delay anew.
  Step(0.4f);
  EXPECT_EQ(probe->f, 3);
  Step(0.2f);
  EXPECT_NEAR(probe->f, 3 + 7 * 0.1f, 1e-5f);
}

TEST_F(TweenTest, KillAllAndCompleteAllActOnOneTargetOnly) {
  Transform* tr = box->transform();
  GameObject* other = harness.Create("Other");
  TransformTween::Move(tr, {5, 0, 0}, 1).OnKill(Note("move killed"));
  TransformTween::Scale(tr, 3.0f, 1).OnComplete(Note("scale done"));
  Tween otherMove = TransformTween::Move(other->transform(), {5, 0, 0}, 1);
  Step(0.5f);

  // The name narrows the call to this target's Scale tween. The result is the number of tweens
  // acted on, and the Move on the same transform goes on.
  EXPECT_EQ(Tween::CompleteAll(tr, "Scale"), 1);
  EXPECT_EQ(tr->localScale(), (Vector3{3, 3, 3}));
  EXPECT_EQ(trace, (Trace{"scale done"}));
  // Only the Move is left to kill, because the completed Scale is no longer alive.
  EXPECT_EQ(Tween::KillAll(tr), 1);
  EXPECT_EQ(trace, (Trace{"scale done", "move killed"}));
  EXPECT_EQ(Tween::KillAll(tr), 0);
  EXPECT_TRUE(otherMove.IsActive());
  // With true as the second argument the tweens are completed before they are killed, so the
  // object lands on its target.
  EXPECT_EQ(Tween::KillAll(other->transform(), true), 1);
  EXPECT_EQ(other->transform()->position(), (Vector3{5, 0, 0}));
  EXPECT_EQ(TweenManager::Get().count(), 0);
}

TEST_F(TweenTest, ATweenWhoseTargetDiesIsKilledSilently) {
  Transform* tr = box->transform();
  Tween t =
      TransformTween::Move(tr, {5, 0, 0}, 1).OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(Note("kill"));
  // Owned by the probe, a component of the box, and due at 0.75 s: the box is gone by 0.5 s, so
  // the call is dropped with its owner.
  Tween owned = Tween::DelayedCall(0.75f, Note("owned call"), probe);
  Step(0.25f);
  Object::Destroy(box);  // deleted at the end of this frame; the tween still runs in it
  Step(0.25f);
  // The second update comes from the frame in which the box was destroyed. No kill callback
  // follows, as it might touch the dead object.
  EXPECT_EQ(trace, (Trace{"update", "update"}));
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(owned.IsActive());
  t.Complete();  // a no-op: the target is never touched again
  Step(1);
  EXPECT_EQ(trace, (Trace{"update", "update"}));
  EXPECT_EQ(TweenManager::Get().count(), 0);
  EXPECT_EQ(harness.errors(), 0) << harness.LogText();
}

TEST_F(TweenTest, TweensKeepRunningOnInactiveObjects) {
  box->SetActive(false);
  TransformTween::MoveLocal(box->transform(), {1, 0, 0}, 0.5f);
  Step(0.5f);
  EXPECT_EQ(box->transform()->localPosition(), (Vector3{1, 0, 0}));
}

TEST_F(TweenTest, FailingCallbacksAreLoggedAndFailingSettersEndTheirTween) {
  harness.ExpectLog(engine::LogLevel::Error, "tween OnUpdate of engine: std::runtime_error: bad update");
  harness.ExpectLog(engine::LogLevel::Error, "tween setter of Probe 'Box': std::runtime_error: bad setter");
  int updates = 0;
  // An exception from a callback costs one log line per call and leaves the tween running: two
  // steps give two errors.
  Tween noisy = Tween::Float(0, 1, 0.5f, [](float) {}).OnUpdate([&] {
    ++updates;
    throw std::runtime_error("bad update");
  });
  bool completed = false;
  Tween broken = probe->TweenF(1, 0.5f);
  // A throwing setter ends its tween at the first failure, so two steps log one error and
  // OnComplete is not called.
  broken = Tween::To<float>(
               probe, [] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1, 0.5f)
               .OnComplete([&] { completed = true; });
  Step(0.25f);
  Step(0.25f);
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(noisy.IsActive());  // it ran to its end
  EXPECT_FALSE(broken.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_EQ(harness.errors("bad update"), 2);
  EXPECT_EQ(harness.errors("bad setter"), 1);
}

TEST_F(TweenTest, MisuseFailsSoftlyWithOneLogLine) {
  harness.ExpectLog(engine::LogLevel::Error, "Move: no transform given");
  harness.ExpectLog(engine::LogLevel::Error, "Tween::To: no target object");
  harness.ExpectLog(engine::LogLevel::Warning, "Tween::To: time -1 s is not a positive number");
  harness.ExpectLog(engine::LogLevel::Warning, "is nested in sequence");
  // A missing target still yields a handle, only a dead one, so callers can go on chaining calls
  // on it.
  EXPECT_FALSE(TransformTween::Move(nullptr, {}, 1).IsActive());
  EXPECT_FALSE(Tween::To<float>(
                   nullptr, [] { return 0.0f; }, [](float) {}, 1, 1)
                   .IsActive());
  EXPECT_EQ(harness.errors(), 2);

  probe->TweenF(1, -1);  // negative duration: ends at once
  EXPECT_EQ(harness.CountLog(LogLevel::Warning, "not a positive number"), 1);
  Step(0.01f);
  EXPECT_EQ(probe->f, 1);

  // Controls on a tween nested in a sequence are refused; the sequence keeps driving it.
  Tween nested = probe->TweenF(5, 1);
  // No handle to the sequence is kept; it lives on without one, and so does the tween inside it.
  Sequence::Create().Append(nested);
  nested.Kill();
  nested.SetLoops(3);
  // Each refused call logs its own line, one for Kill and one for SetLoops.
  EXPECT_EQ(harness.CountLog(LogLevel::Warning, "nested in sequence"), 2);
  EXPECT_TRUE(nested.IsActive());

  Tween empty;
  // A default handle refers to no tween and its controls stay silent: a warning here would not
  // have been declared above.
  empty.Kill();
  empty.Complete();
  EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, DumpListsLiveTweensWithNamesAndTargets) {
  TransformTween::Move(box->transform(), {1, 0, 0}, 1);
  Sequence s = Sequence::Create();
  s.SetName("Intro");
  s.Append(Tween::Float(0, 1, 1, [](float) {}).SetName("Fader"));
  std::string dump = TweenManager::Get().Dump();
  EXPECT_NE(dump.find("'Move' target=engine::Transform 'Box'"), std::string::npos) << dump;
  EXPECT_NE(dump.find("'Intro'"), std::string::npos) << dump;
  EXPECT_NE(dump.find("    #"), std::string::npos) << dump;  // the nested tween, indented
  EXPECT_NE(dump.find("'Fader'"), std::string::npos) << dump;
}

TEST_F(TweenTest, CallbacksMaySetCallbacksWhileTheyRun) {
  int updates = 0;
  Tween t = Tween::Float(0, 1, 1, [](float) {});
  // The function being run may be replaced from inside itself, so the tween has to keep it alive
  // until it returns.
  t.OnUpdate([&] {
    ++updates;
    if (updates == 1) t.OnComplete(Note("complete"));  // another callback: this one stays
    if (updates == 2) t.OnUpdate(Note("replaced"));    // itself: the replacement takes over
  });
  Step(0.25f);
  Step(0.25f);
  Step(0.5f);
  EXPECT_EQ(updates, 2);
  // The third step reaches the end at 1.0 s and runs the new OnUpdate first, then the OnComplete
  // set during the first step.
  EXPECT_EQ(trace, (Trace{"replaced", "complete"}));
}
