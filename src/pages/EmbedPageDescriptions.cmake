# Writes OUTPUT, a C++ source that holds every page description of FORMS_DIR (*.txt) as text,
# so that the programs carry their pages without reading files at run time.
file(GLOB forms "${FORMS_DIR}/*.txt")
set(entries "")
foreach(form IN LISTS forms)
    get_filename_component(class "${form}" NAME_WE)
    file(READ "${form}" text)
    string(FIND "${text}" ")kvbpage\"" clash)
    if(NOT clash EQUAL -1)
        message(FATAL_ERROR "${form} holds the text )kvbpage\" that closes the embedded text")
    endif()
    string(APPEND entries "    {\"${class}\", R\"kvbpage(${text})kvbpage\"},\n")
endforeach()
list(LENGTH forms count)
file(WRITE "${OUTPUT}.new"
    "// Made by EmbedPageDescriptions.cmake from src/pages/forms; edit the descriptions there.\n"
    "#include \"pages/EmbeddedPages.h\"\n\n"
    "#include <array>\n\n"
    "namespace {\n\n"
    "const std::array<EmbeddedPage, ${count}> kPages = {{\n${entries}}};\n\n"
    "} // namespace\n\n"
    "std::span<const EmbeddedPage> EmbeddedPages() {\n"
    "    return kPages;\n"
    "}\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
