# What `cmake --install` puts where, in two components: the game and the server (one Debian
# package each, cmake/package.cmake). The programs find their data as share/<name> beside their
# bin/ folder, so an installed prefix runs wherever it is copied.
include(GNUInstallDirs)

install(TARGETS starvault RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(TARGETS starvault-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT server)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/starvault COMPONENT game
  PATTERN server EXCLUDE
  PATTERN README.md EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/server/ DESTINATION ${CMAKE_INSTALL_DATADIR}/starvault-server
  COMPONENT server)
foreach(component game server)
  set(package starvault)
  if(component STREQUAL "server")
    set(package starvault-server)
  endif()
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/NOTICE.md ${CMAKE_SOURCE_DIR}/CHANGELOG.md
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
  # Where a Debian user looks for the licence.
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
    RENAME copyright COMPONENT ${component})
endforeach()

# Desktop integration: the launcher, its metadata, the icon rendered in src/CMakeLists.txt and
# the manual pages, which carry the version.
foreach(file com.starvault.Starvault.metainfo.xml starvault.6 starvault-server.8)
  configure_file(${CMAKE_SOURCE_DIR}/dist/${file} ${CMAKE_BINARY_DIR}/dist/${file} @ONLY)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/dist/starvault.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  COMPONENT game)
install(FILES ${CMAKE_BINARY_DIR}/dist/com.starvault.Starvault.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT game)
install(FILES ${CMAKE_BINARY_DIR}/dist/starvault.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES ${CMAKE_BINARY_DIR}/dist/starvault-server.8 DESTINATION ${CMAKE_INSTALL_MANDIR}/man8
  COMPONENT server)

# The server's systemd unit (deploy/), its program path rewritten at install time to the prefix
# actually installed to (/usr in the Debian package). It is installed, not enabled.
install(CODE "
  file(READ \"${CMAKE_SOURCE_DIR}/deploy/starvault-server.service\" unit)
  string(REPLACE \"/usr/local/bin/starvault-server\" \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/starvault-server\"
    unit \"\${unit}\")
  file(WRITE \"${CMAKE_BINARY_DIR}/dist/installed/starvault-server.service\" \"\${unit}\")
" COMPONENT server)
install(FILES ${CMAKE_BINARY_DIR}/dist/installed/starvault-server.service DESTINATION lib/systemd/system
  COMPONENT server)
