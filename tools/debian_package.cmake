# `make deb`: a Debian package of what the install puts under the prefix (the Makefile
# configures /usr for it).  Its dependencies are the packages of the shared libraries
# the programs, tools and front-end modules link, as dpkg-shlibdeps finds them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME circuit-suite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "circuit analysis at the keyboard: kwel, puxan and zepin")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Three interactive circuit-analysis programs on an 80x25 text screen with EGA/VGA\n"
    "graphics, in a window, a terminal or headless from a key script: kwel (transient\n"
    "response), puxan (frequency response of a two-port) and zepin (admittance locus\n"
    "on an admittance chart), with circuit2spice, circuit2csv and obr2png, the manual\n"
    "pages and example circuits.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The KWEL, PUXAN and ZEPIN authors")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
include(CPack)
