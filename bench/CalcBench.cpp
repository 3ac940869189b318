// One recalculation of a fully filled joint return, as the commit cycle runs it: every read and
// write goes to the set's in-memory copy; the durable commit is not part of it.
#include "TempFolder.h"
#include "calc/Calculations.h"
#include "calc/unitPrzelicz_PIT36.h"
#include "calc/unitPrzelicz_PIT37.h"
#include "fields/FieldHelpers.h"
#include "session/ProgramState.h"
#include "store/SetFiles.h"
#include "store/StoreBatch.h"

#include <benchmark/benchmark.h>

namespace {

std::string filledJointPit37() {
    std::string set = "[MAIN]\r\nPIT=PIT37\r\nVER=06\r\n[PIT37a]\r\nP6B=[X]\r\nP8A=[X]\r\n";
    for (int p = 9; p <= 32; ++p)
        set += "P" + std::to_string(p) + "=TEKST " + std::to_string(p) + "\r\n";
    for (int p = 33; p <= 111; ++p)
        set += "P" + std::to_string(p) + "=" + std::to_string(1000 + 37 * p) + ",45\r\n";
    return set;
}

void BM_RecalculatePIT37(benchmark::State& state) {
    TempFolder program;
    ProgramFolder = program.path();
    CurrentSetFile = "1.ip6";
    CreateSaveFolder(SaveFolder());
    WriteBytes(DataSetPath(), filledJointPit37());
    SetDeclarationKind(Declaration::PIT37);
    for (auto _ : state) {
        {
            StoreBatch batch;
            RunCalculation(RecalculatePIT37, DataSetPath(), "PIT37a");
            state.PauseTiming(); // dropping the batch reads the set again
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecalculatePIT37)->Unit(benchmark::kMicrosecond);

std::string filledJointPit36() {
    std::string set = "[MAIN]\r\nPIT=PIT36\r\nVER=06\r\n[PIT36a]\r\nP6B=[X]\r\nP8A=[X]\r\n";
    for (int p = 9; p <= 32; ++p)
        set += "P" + std::to_string(p) + "=TEKST " + std::to_string(p) + "\r\n";
    for (int p = 39; p <= 190; ++p)
        set += "P" + std::to_string(p) + "=" + std::to_string(1000 + 37 * p) + ",45\r\n";
    return set;
}

void BM_RecalculatePIT36(benchmark::State& state) {
    TempFolder program;
    ProgramFolder = program.path();
    CurrentSetFile = "1.ip6";
    CreateSaveFolder(SaveFolder());
    WriteBytes(DataSetPath(), filledJointPit36());
    SetDeclarationKind(Declaration::PIT36);
    for (auto _ : state) {
        {
            StoreBatch batch;
            RunCalculation(RecalculatePIT36, DataSetPath(), "PIT36a");
            state.PauseTiming(); // dropping the batch reads the set again
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecalculatePIT36)->Unit(benchmark::kMicrosecond);

} // namespace
