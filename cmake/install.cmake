# `cmake --install build/release --prefix DIR` gives a game that runs from any folder.

install(TARGETS starhand starhand-server)
install(DIRECTORY assets DESTINATION share/starhand PATTERN README.md EXCLUDE)
install(FILES cmake/org.starhand.Starhand.desktop DESTINATION share/applications)
install(FILES assets/pictures/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME org.starhand.Starhand.svg)
