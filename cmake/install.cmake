# `cmake --install build --prefix DIR`. The game looks for its assets in share/ beside its own bin/.
install(TARGETS corner-table DESTINATION bin)
# The baker's own inputs stay behind; the rigs' skeletons are read as the game plays.
install(DIRECTORY assets/ DESTINATION share/corner-table REGEX "/assets/(art|audio|rigs/cast)$" EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/corner-table
    PATTERN source EXCLUDE PATTERN *.stamp EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/assets/icon.png DESTINATION share/pixmaps RENAME corner-table.png)
install(FILES cmake/corner-table.desktop DESTINATION share/applications)
