# The game finds its assets at ../share/pupcast from its executable, so the installed tree can be moved as a whole.
install(TARGETS pupcast DESTINATION bin)
install(DIRECTORY ${bake_root}/assets/ DESTINATION share/pupcast)
install(FILES ${bake_root}/assets/font-licence.txt DESTINATION share/doc/pupcast)
install(FILES ${bake_root}/assets/atlases/app_icon-0.png DESTINATION share/icons/hicolor/256x256/apps RENAME pupcast.png)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/pupcast.desktop DESTINATION share/applications)
