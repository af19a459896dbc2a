// The busiest frames of two checkpoint levels against an empty frame of the same scene, both
// measured in this run: the airport with a takedown playing while the queue walks forward, and
// catch-the-immigrant with four bots in the light while the finger drags it. The "ratio" counter
// divides the busy frame's time by the empty one's; "ms_per_frame" is the busy frame's own time.
#include <benchmark/benchmark.h>


#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/SplineFollower.h"
#include "engine/testing/World.h"
#include "minigames/checkpoint/airport/AirPortCharacter.h"
#include "minigames/checkpoint/airport/AirPortManager.h"
#include "minigames/checkpoint/airport/AirPortQueManager.h"
#include "minigames/checkpoint/airport/AirportArrestAnimationController.h"
#include "minigames/checkpoint/airport/AirportScene.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantController.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantInputSpotcontroller.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantScene.h"
#include "minigames/checkpoint/catchimmigrant/ImmigrantBot.h"
#include "persistence/DataModel.h"
#include "support/FrameTimer.h"

namespace {

// The airport level loaded and waiting for its first touch (the empty frame), or with the front
// passenger's takedown under way while the others walk a place forward (the busy one).
struct Airport {
    engine::testing::World world;
    AirPort::AirPortManager* manager = nullptr;

    Airport() {
        ZeltaSDK::DataModel::AirportDizzyMeter().SetValue(0);
        world.LoadScene(AirPort::AirportScene::kSceneName, AirPort::AirportScene::Build);
        manager = engine::FindObjectOfType<AirPort::AirPortManager>();
        manager->OnLevelInit();
        world.StepSeconds(1.0);
    }

    // A fresh takedown and walk; the frames after it are the busy ones.
    void StartBusy() {
        manager->queManager->SetQueue(manager->tmpLevelChars.chars);
        auto& front = *manager->tmpLevelChars.chars.front();
        front.SetQueuePosition(0);
        manager->airportArrestAnimationController->ArrestAnimation_TripleJump(*front.GetAnimator());
        // The puppets leap from 1 s on; the walk starts with them.
        world.StepSeconds(1.0);
        manager->queManager->MoveCharacters();
    }
};

void BM_AirportEmptyFrame(benchmark::State& state) {
    Airport level;
    for (auto _ : state) level.world.Step();
}
BENCHMARK(BM_AirportEmptyFrame);

void BM_AirportTakedownWhileTheQueueMoves(benchmark::State& state) {
    Airport level;
    const double empty = bench::SecondsPerFrame(level.world, 120);
    int frame = 0;
    bench::FrameTimer timer;
    for (auto _ : state) {
        // The walk lasts 0.5 s after its stagger: restart it before it settles.
        if (frame++ % 30 == 0) {
            state.PauseTiming();
            level.StartBusy();
            state.ResumeTiming();
        }
        timer.Step(level.world);
    }
    timer.Report(state, empty);
}
BENCHMARK(BM_AirportTakedownWhileTheQueueMoves);

// The immigrant level with four bots, walking before the first touch (the empty frame), or all four
// held in the light with a finger dragging it (the busy one). Their meters do not drain here, so
// they stay lit.
struct Immigrants {
    engine::testing::World world;
    CatchImmigrantController* controller = nullptr;

    Immigrants() {
        ZeltaSDK::DataModel::CatchImmigrantLevelData().SetValue(1);
        world.LoadScene(CatchImmigrantScene::kSceneName, CatchImmigrantScene::Build);
        controller = engine::FindObjectOfType<CatchImmigrantController>();
        controller->OnLevelInit();
        world.StepSeconds(1.0);
    }

    void LightAll() {
        engine::Input::PressPointer({540, 900});
        world.Step();
        controller->fakeTimerCount = 1.0e6f;
        engine::Input::MovePointer({560, 900});
        UnderTheLight();
        world.StepSeconds(0.2);
    }

    // The held finger lets the light creep on, so the bots are put back under it now and then.
    void UnderTheLight() {
        for (auto& bot : controller->bots) {
            if (!bot->gameObject().activeSelf()) continue;
            bot->tFillSpeed = 0.0f;
            bot->follower->StopFollowing();
            bot->transform().SetPosition(controller->spotOnGround->position());
        }
    }

    int Lit() const {
        int lit = 0;
        for (auto& bot : controller->bots) lit += bot->wasInsight ? 1 : 0;
        return lit;
    }
};

void BM_ImmigrantEmptyFrame(benchmark::State& state) {
    Immigrants level;
    for (auto _ : state) level.world.Step();
}
BENCHMARK(BM_ImmigrantEmptyFrame);

void BM_ImmigrantFourLitBots(benchmark::State& state) {
    Immigrants level;
    const double empty = bench::SecondsPerFrame(level.world, 120);
    level.LightAll();
    int frame = 0;
    int litFrames = 0;
    bench::FrameTimer timer;
    for (auto _ : state) {
        if (++frame % 30 == 0) {
            state.PauseTiming();
            litFrames += level.Lit() == 4 ? 1 : 0;
            level.UnderTheLight();
            state.ResumeTiming();
        }
        timer.Step(level.world);
    }
    // The share of the samples with all four bots lit: 1 when the frame measured is the busy one.
    state.counters["all_lit"] = frame >= 30 ? static_cast<double>(litFrames) / (frame / 30) : 0.0;
    timer.Report(state, empty);
}
BENCHMARK(BM_ImmigrantFourLitBots);

}  // namespace

BENCHMARK_MAIN();
