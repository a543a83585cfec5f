# Desktop integration and the Debian package: icons, AppStream metadata, manual pages, bash
# completion, the package's documents, and CPack's Debian generator (./dev package).

foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/hicolor/${size}x${size}/apps/velkaro.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/velkaro.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# AppStream names the file after the component.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/velkaro.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME com.quenvik.velkaro.metainfo.xml)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/completion/velkaro-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# Manual pages and the changelog, compressed as Debian wants them (gzip -9n: no name, no time).
set(PACKAGING_WORK ${CMAKE_BINARY_DIR}/packaging)
set(COMPRESSED)
foreach(source IN ITEMS man/velkaro.1 man/velkaro-cli.1 changelog)
    get_filename_component(name ${source} NAME)
    add_custom_command(
        OUTPUT ${PACKAGING_WORK}/${name}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGING_WORK}
        COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/${source} > ${PACKAGING_WORK}/${name}.gz
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${source}
        VERBATIM)
    list(APPEND COMPRESSED ${PACKAGING_WORK}/${name}.gz)
endforeach()
add_custom_target(velkaro_compressed_docs ALL DEPENDS ${COMPRESSED})
install(FILES ${PACKAGING_WORK}/velkaro.1.gz ${PACKAGING_WORK}/velkaro-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PACKAGING_WORK}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velkaro)

# The window icon in the build tree, where the program looks for it as when installed
# (../share/icons beside its folder).
foreach(size 16 32 48 64 128 256)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/icons/hicolor/${size}x${size}/apps/velkaro.png
                   ${CMAKE_BINARY_DIR}/share/icons/hicolor/${size}x${size}/apps/velkaro.png
                   COPYONLY)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velkaro)
set(CPACK_PACKAGE_VENDOR "Quenvik, Inc")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quenvik Inc <support@quenvik.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fly through a family tree in 3D")
set(CPACK_PACKAGE_DESCRIPTION
    "Velkaro shows a family as a graph in three dimensions: generations one above
the other, brothers and sisters side by side, marriages one behind the other,
every person a labelled card and every relation a coloured line. It imports
GEDCOM files, finds persons, tells how two persons are related and saves
pictures of the graph. velkaro-cli does the same from the command line.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.quenvik.com/velkaro")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Dependencies from the libraries the programs link, as dpkg-shlibdeps finds them, and what
# they load at run time: Mesa's EGL and drivers (the renderer) and the labels' Latin font; it
# recommends the guide's voice, Noto's fonts for names in other scripts (Greek to Devanagari,
# and Chinese, Japanese and Korean), Qt's own dialogs in the user's language and Qt's readers
# of WebP and TIFF photos (portraits; JPEG, PNG and GIF need none).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl-mesa0, libgl1-mesa-dri, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-speech-flite-plugin, fonts-noto-core, fonts-noto-cjk, qt6-translations-l10n, qt6-image-formats-plugins")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
