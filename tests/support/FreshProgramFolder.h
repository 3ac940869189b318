#pragma once

#include "TempFolder.h"
#include "catalogue/FormCatalogue.h"
#include "session/ProgramState.h"
#include "store/SetFiles.h"

#include <memory>

// A program folder of its own with an empty SAVE/ and no set open, as velmain finds it at start.
inline std::unique_ptr<TempFolder> FreshProgramFolder() {
    auto program = std::make_unique<TempFolder>();
    ProgramFolder = program->path();
    CurrentSetFile.clear();
    UseDataSetFile("");
    SetDeclarationKind(Declaration::None);
    CreateSaveFolder(SaveFolder());
    return program;
}
