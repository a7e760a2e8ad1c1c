// The game's costs on a full island and on a quarter of it, so that their growth with the city can be read off.

#include "bench/BenchCity.h"

#include "city/controller/Harborview.h"
#include "city/controller/ServerDeliveries.h"
#include "city/state/MTRGameState.h"
#include "city/state/MTRGameStats.h"
#include "core/scheduling/Timing.h"
#include "core/storage/Storage.h"
#include "engine/base/Process.h"
#include "engine/render/Rendering.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/text/Typesetter.h"
#include "ui/hud/HUDConfirmState.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/placement/Builder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

using namespace MTR;

namespace Bench {
namespace {

// A warp this long stays at full speed for the whole measurement.
constexpr double WarpSeconds = 30 * 24 * 3600;
constexpr double WarpScale = 1000;
// Where a placement is made over and over: a cell in the middle of the starting land.
constexpr GridIndex PlacementCell{41, 68};
constexpr const char* PlacedBuilding = "apartment_block";
// Two seconds of the game.
constexpr int PaintedFrames = 120;

Harborview& Controller() {
    return *MTRGameStats::Instance()->city;
}

Builder& Rules() {
    return *MTRGameStats::Instance()->island->builder();
}

IsometricGrid& Grid() {
    return *MTRGameStats::Instance()->island->grid();
}

void Describe(benchmark::State& state, const City& city) {
    state.counters["buildings"] = city.Figures().buildings;
    state.counters["ways"] = city.Figures().wayPieces;
    state.counters["vehicles"] = CountTraffic();
}

void FrameUpdate(benchmark::State& state, Extent extent) {
    City& city = City::Open(extent);
    Vantor::HeadlessHost& host = city.Game().Host();
    for (auto _ : state)
        host.Step();
    Describe(state, city);
}

void FrameUpdateInWarp(benchmark::State& state, Extent extent) {
    City& city = City::Open(extent);
    if (!Controller().IsTimeSpeedupActive())
        Controller().StartSpeedup(WarpSeconds);
    city.Game().WaitUntil([] { return Timing::scale() >= WarpScale; }, "full speed");
    Vantor::HeadlessHost& host = city.Game().Host();
    for (auto _ : state)
        host.Step();
    Describe(state, city);
    state.counters["scale"] = Timing::scale();
}

void DrawList(benchmark::State& state, Extent extent) {
    City& city = City::Open(extent);
    city.ZoomOutFully();
    std::size_t quads = 0, batches = 0;
    for (auto _ : state) {
        const Vantor::DrawList& list = Vantor::Rendering::Current().Compose();
        quads = list.Quads().size();
        batches = list.Batches().size();
    }
    Describe(state, city);
    state.counters["quads"] = double(quads);
    state.counters["batches"] = double(batches);
}

/// One frame of the game at the default zoom, and its picture painted on a canvas that keeps the last one (or, when
/// `whole`, on a new canvas each time, as every frame was painted before). Only the painting is timed.
void Paint(benchmark::State& state, Extent extent, bool whole) {
    City& city = City::Open(extent);
    Vantor::HeadlessHost& host = city.Game().Host();
    std::optional<Vantor::SoftwareCanvas> canvas;
    canvas.emplace();
    canvas->Paint(Vantor::Rendering::Current().Compose());
    double repainted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host.Step();
        const Vantor::DrawList& list = Vantor::Rendering::Current().Compose();
        if (whole)
            canvas.emplace();
        state.ResumeTiming();
        canvas->Paint(list);
        for (const Vantor::PixelRect& area : canvas->Repainted())
            repainted += double(area.width) * area.height;
    }
    Describe(state, city);
    const Vantor::Image& picture = canvas->Picture();
    state.counters["repainted"] = repainted / double(state.iterations()) / (double(picture.width) * picture.height);
}

void PaintFrame(benchmark::State& state, Extent extent) {
    Paint(state, extent, false);
}

void PaintWholeFrame(benchmark::State& state, Extent extent) {
    Paint(state, extent, true);
}

/// Opens the shop's placement on a cleared spot, as the player would, ready to be confirmed.
void HoldPlacement() {
    if (GridTile* tile = Grid().TileAt(PlacementCell))
        Rules().DestroyTile(tile);
    MTRGameState::Instance()->GiveCurrencies({"Cash", 1'000'000});
    Controller().StartBuilding(SceneObjectManager::Instance()->GetTemplateWithName(PlacedBuilding));
    Rules().UpdateBuild(PlacementCell);
}

void PlaceBuilding(benchmark::State& state, Extent extent) {
    City& city = City::Open(extent);
    Vantor::HeadlessHost& host = city.Game().Host();
    HUDConfirmState& bar = *PopupManager::Instance()->fsm->GetState<HUDConfirmState>();
    for (auto _ : state) {
        state.PauseTiming();
        HoldPlacement();
        host.Step();
        state.ResumeTiming();
        bar.OKClicked();
        host.Step();
        state.PauseTiming();
        if (!Grid().TileAt(PlacementCell))
            state.SkipWithError("the placement was not confirmed");
        host.Step();
        state.ResumeTiming();
    }
    Describe(state, city);
}

void SaveCity(benchmark::State& state, Extent extent) {
    City& city = City::Open(extent);
    for (auto _ : state)
        Storage::SaveAll();
    Describe(state, city);
}

void LoadCity(benchmark::State& state, Extent extent) {
    City& city = City::Open(extent);
    Describe(state, city);
    for (auto _ : state) {
        state.PauseTiming();
        city.Kill();
        city.Restore();
        state.ResumeTiming();
        city.StartFromFiles(false);
    }
    city.Kill();
}

/// The city on `level` with `xp` held, and no popup open, as a gain finds it.
void PutOnLevel(int level, const Decimal& xp) {
    MTRGameState& city = *MTRGameState::Instance();
    while (PopupManager::Instance()->PopupIsOpen())
        PopupManager::Instance()->CloseRecursive(false);
    city.SetLevel(level);
    Currencies balance = city.Balance();
    balance.SetValue("XP", xp);
    city.SetValue(MTRGameState::BalanceKey, balance);
}

/// XP earned by a city on level 5 that holds far more, which passes every level up to the highest that a load takes.
void EarnXPFarAboveTheLevel(benchmark::State& state, Extent extent) {
    constexpr int Level = 5;
    constexpr std::int64_t HeldXP = 1'000'000'000'000'000;
    City& city = City::Open(extent);
    MTRGameState& cityState = *MTRGameState::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        PutOnLevel(Level, HeldXP);
        state.ResumeTiming();
        cityState.EarnCurrencies({"XP", 10});
        state.PauseTiming();
        if (cityState.Level() != MTRGameState::HighestLevel)
            state.SkipWithError("the levels were not raised");
        state.ResumeTiming();
    }
    Describe(state, city);
}

/// The 10 XP that a city on level 20 lacks to leave it, which raises it by one level. From level 13 on, the step to
/// the next level grows with the city's income.
void EarnXPThroughOneLevel(benchmark::State& state, Extent extent) {
    constexpr int Level = 20;
    City& city = City::Open(extent);
    MTRGameState& cityState = *MTRGameState::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        PutOnLevel(Level, cityState.Levels.at(Level).XP - 10);
        state.ResumeTiming();
        cityState.EarnCurrencies({"XP", 10});
        state.PauseTiming();
        if (cityState.Level() != Level + 1)
            state.SkipWithError("the level was not raised by one");
        state.ResumeTiming();
    }
    Describe(state, city);
}

/// 10^7 XP that the game server delivers to a new city, as its pull request delivers it: level 1 to beyond the table.
void DeliverXPToANewCity(benchmark::State& state) {
    constexpr std::int64_t DeliveredXP = 10'000'000;
    City& city = City::Open(Extent::New);
    MTRGameState& cityState = *MTRGameState::Instance();
    int reached = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PutOnLevel(1, 0);
        state.ResumeTiming();
        ServerDeliveries::DeliverCurrencies({"XP", DeliveredXP});
        state.PauseTiming();
        reached = cityState.Level();
        if (reached <= int(cityState.Levels.size()))
            state.SkipWithError("the table's levels were not all passed");
        state.ResumeTiming();
    }
    Describe(state, city);
    state.counters["level"] = reached;
}

/// The top bar's residents count at 1280 x 720 as it climbs, each value a new text, measured and drawn as its label
/// does; `whole` traces each text whole, as every text was drawn before the glyphs were kept. It needs no city.
void TypesetCount(benchmark::State& state, bool whole) {
    constexpr float PixelsPerUnit = 720.f / 768;
    Vantor::TextBlock block{.style = {.size = 20,
                                      .bold = true,
                                      .outline = 20.f / 13,
                                      .outlineColor = Vantor::Color::Hex(0x16305c),
                                      .shadow = 20.f / 15,
                                      .shadowColor = Vantor::Color::Hex(0x16305c)},
                            .box = {120, 26},
                            .language = "English"};
    int residents = 16233;
    for (auto _ : state) {
        block.text = std::to_string(residents++) + "/40030";
        Vantor::Typesetter::Measure(block);
        benchmark::DoNotOptimize(whole ? Vantor::Typesetter::RenderTracedWhole(block, PixelsPerUnit)
                                       : Vantor::Typesetter::Render(block, PixelsPerUnit));
    }
}

/// In `unit`, as aggregates of 5 repetitions unless the command line says how many.
benchmark::internal::Benchmark* Reported(benchmark::internal::Benchmark* benchmark, benchmark::TimeUnit unit,
                                         bool repetitionsGiven) {
    constexpr int Repetitions = 5;
    benchmark->Unit(unit)->ReportAggregatesOnly(true);
    if (!repetitionsGiven)
        benchmark->Repetitions(Repetitions);
    return benchmark;
}

void Register(bool repetitionsGiven) {
    using Measure = void (*)(benchmark::State&, Extent);
    constexpr std::pair<const char*, Measure> Measures[] = {
        {"FrameUpdate", FrameUpdate},
        {"FrameUpdateInWarp", FrameUpdateInWarp},
        {"DrawList", DrawList},
        {"PlaceBuilding", PlaceBuilding},
        {"SaveCity", SaveCity},
        {"LoadCity", LoadCity},
        {"PaintFrame", PaintFrame},
        {"PaintWholeFrame", PaintWholeFrame},
        {"EarnXPFarAboveTheLevel", EarnXPFarAboveTheLevel},
        {"EarnXPThroughOneLevel", EarnXPThroughOneLevel},
    };
    for (const auto& [name, measure] : Measures)
        for (const auto& [size, extent] : {std::pair{"full", Extent::Full}, std::pair{"quarter", Extent::Quarter}}) {
            auto* benchmark =
                Reported(benchmark::RegisterBenchmark((std::string(name) + "/" + size).c_str(), measure, extent),
                         benchmark::kMillisecond, repetitionsGiven);
            // Each load is a whole start of the game.
            if (measure == LoadCity)
                benchmark->Iterations(3);
            // The painting is shared out among threads.
            if (measure == PaintFrame || measure == PaintWholeFrame)
                benchmark->MeasureProcessCPUTime()->UseRealTime()->Iterations(PaintedFrames);
        }
    Reported(benchmark::RegisterBenchmark("DeliverXPToANewCity", DeliverXPToANewCity), benchmark::kMillisecond,
             repetitionsGiven);
    for (const auto& [name, whole] : {std::pair{"TypesetCount/kept", false}, std::pair{"TypesetCount/whole", true}})
        Reported(benchmark::RegisterBenchmark(name, TypesetCount, whole), benchmark::kMicrosecond, repetitionsGiven);
}

/// The saves go to memory, so that the disk's flush is not what is measured.
void KeepFilesInMemory() {
    std::error_code ignored;
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", ignored))
        setenv("TMPDIR", "/dev/shm", 1);
}

} // namespace
} // namespace Bench

int main(int argc, char** argv) {
    constexpr std::string_view PrepareOption = "--prepare-window-city=";
    if (argc == 2 && std::string_view(argv[1]).starts_with(PrepareOption)) {
        const Bench::CityFigures figures =
            Bench::City::PrepareForWindow(std::string(std::string_view(argv[1]).substr(PrepareOption.size())));
        std::cout << figures.landBlocks << " land blocks, " << figures.buildings << " buildings, " << figures.wayPieces
                  << " way pieces\n";
        Vantor::Process::Reset();
        return EXIT_SUCCESS;
    }
    Bench::KeepFilesInMemory();
    const bool repetitionsGiven = std::any_of(argv + 1, argv + argc, [](const char* argument) {
        return std::string_view(argument).starts_with("--benchmark_repetitions");
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    Bench::Register(repetitionsGiven);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bench::City::CloseAll();
    return EXIT_SUCCESS;
}
