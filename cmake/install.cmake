# What `cmake --install` puts where. The programs find their data as share/<name> beside their
# bin/ folder, so an installed prefix runs wherever it is copied.
include(GNUInstallDirs)

install(TARGETS starvault starvault-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/starvault
  PATTERN server EXCLUDE
  PATTERN README.md EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/server/ DESTINATION ${CMAKE_INSTALL_DATADIR}/starvault-server)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/NOTICE.md ${CMAKE_SOURCE_DIR}/CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/starvault)
