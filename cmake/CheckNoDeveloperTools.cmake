# Fails when the program BINARY holds code of the developer tools (src/tools/dev), which the application must not link.
execute_process(COMMAND nm -C --defined-only ${BINARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot list the symbols of ${BINARY}")
endif()
string(REGEX MATCH "tarnix::(EditorHelper|Zuz22NewPlayerFinder|DatapackHistoryEditor|LevelCapUpdater|TotwXmlCreator|VariationUpdater|RunTools)[^\n]*" found "${symbols}")
if(found)
    message(FATAL_ERROR "${BINARY} links a developer tool: ${found}")
endif()
