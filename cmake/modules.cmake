# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The vortena developers

# The program's modules (sound, game controllers, phones) are installed
# together in a folder of the program's own. It is not directly under a
# library folder of the system's: the program loads them by their path, so the
# package needs no ldconfig call, which CPack adds for any shared object there.
set(VORTENA_SOUND_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/vortena/modules CACHE INTERNAL "")

# Tells LOADER's SOURCE file where the program finds MODULE: PREFIX_INSTALLED,
# the path from the installed program's folder (kept as PREFIX_FROM_BIN for the
# install test), and for the build's own programs and tests PREFIX_BUILT, where
# the build made it, with VORTENA_BUILD_DIR. Only that file has the build's
# absolute paths compiled in, so a second clone recompiles it and no other.
function(vortena_module_location module loader source prefix)
    file(RELATIVE_PATH from_bin ${CMAKE_INSTALL_FULL_BINDIR}
         ${CMAKE_INSTALL_PREFIX}/${VORTENA_SOUND_MODULE_DIR}/${CMAKE_SHARED_MODULE_PREFIX}${module}${CMAKE_SHARED_MODULE_SUFFIX})
    set(${prefix}_FROM_BIN ${from_bin} CACHE INTERNAL "")
    set_property(SOURCE ${source} TARGET_DIRECTORY ${loader} APPEND PROPERTY COMPILE_DEFINITIONS
        ${prefix}_INSTALLED="${from_bin}"
        VORTENA_BUILD_DIR="${PROJECT_BINARY_DIR}"
        ${prefix}_BUILT="$<TARGET_FILE:${module}>")
endfunction()
