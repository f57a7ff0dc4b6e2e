# Debian packages through CPack (scripts/package.sh): starvault with the game and its data, and
# starvault-server with the backend and its default configuration. Library dependencies come
# from dpkg-shlibdeps; the font is a package of its own the game looks up by family.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME starvault)
set(CPACK_PACKAGE_VENDOR "The Starvault developers")
set(CPACK_PACKAGE_CONTACT "The Starvault developers <developers@starvault.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game server)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME starvault)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_COMPONENT_GAME_DESCRIPTION "night-sky casino slot game with bonus games
A three-reel video slot with paylines, wild stars and a pick-a-chest bonus, bonus games
(memory table, horse race, dice, card gamble, fortune wheel), a cascading slot, a player
profile and an online leaderboard. Coins are virtual; nothing is bought.")
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME starvault-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
# The leaderboard page serves the game's font when it is installed.
set(CPACK_DEBIAN_SERVER_PACKAGE_RECOMMENDS fonts-dejavu-core)
set(CPACK_COMPONENT_SERVER_DESCRIPTION "backend of the Starvault game
Serves the game's remote ad settings, its country check and its online leaderboard over HTTP,
with the leaderboard in SQLite or Redis.")
include(CPack)
