#pragma once

#include "TempFolder.h"
#include "fields/FieldHelpers.h"
#include "session/ProgramState.h"
#include "store/SetFiles.h"
#include "store/Windows1250.h"

#include <gtest/gtest.h>

// A program folder of its own with an open, empty set SAVE/1.ip6.
class DataSetFixture : public ::testing::Test {
protected:
    DataSetFixture() {
        ProgramFolder = program.path();
        CurrentSetFile = "1.ip6";
        UseDataSetFile("");
        CreateSaveFolder(SaveFolder());
    }

    void writeSet(const std::string& bytes) { WriteBytes(DataSetPath(), bytes); }

    TempFolder program;
};
