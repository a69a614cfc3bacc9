# Import libraries that load their DLL at the first call into it rather than
# at start: under Wine, loading shell32, ole32, wininet and the crypto DLLs
# with the program costs about as long as showing its first window.
# delay_import_library(<out variable> <dll name>) sets the variable to the
# library to link instead of the usual one, made here from MinGW's import
# library with dlltool.
function(delay_import_library out dll)
    find_library(import_${dll} ${dll} REQUIRED NO_CACHE)
    set(library ${CMAKE_BINARY_DIR}/delay-imports/lib${dll}_delay.a)
    if(NOT EXISTS ${library} OR ${import_${dll}} IS_NEWER_THAN ${library})
        execute_process(COMMAND ${CMAKE_NM} ${import_${dll}} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
        # Every call the import library offers: "__imp_Name" (x86-64) or "__imp__Name@N" (x86).
        string(REGEX MATCHALL " I __imp_[^\n]+" imports "${symbols}")
        set(exports "")
        foreach(import IN LISTS imports)
            string(REGEX REPLACE "^ I __imp_" "" name "${import}")
            if(CMAKE_SIZEOF_VOID_P EQUAL 4)
                string(REGEX REPLACE "^_" "" name "${name}")
            endif()
            string(APPEND exports "    ${name}\n")
        endforeach()
        file(WRITE ${CMAKE_BINARY_DIR}/delay-imports/${dll}.def "LIBRARY ${dll}.dll\nEXPORTS\n${exports}")
        set(killAt "")
        if(CMAKE_SIZEOF_VOID_P EQUAL 4)
            set(killAt --kill-at)  # x86: the DLL exports the names without "@N"
        endif()
        execute_process(COMMAND ${CMAKE_DLLTOOL} ${killAt} --input-def ${CMAKE_BINARY_DIR}/delay-imports/${dll}.def
                                --dllname ${dll}.dll --output-delaylib ${library} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(${out} ${library} PARENT_SCOPE)
endfunction()
