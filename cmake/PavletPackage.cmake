# The Debian package: cmake --build build --target package (or cpack --config
# build/CPackConfig.cmake) packs what cmake --install installs into
# build/pavletexpress_<version>_<arch>.deb. It re-uses the build; nothing is compiled again.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pavletexpress)
set(CPACK_PACKAGE_VENDOR "Brindle")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "build a web page from blocks and put it on the internet")
set(CPACK_PACKAGE_DESCRIPTION
    "Pavlet Express puts a web page on the internet for people who have never written HTML.\n"
    "Choose a ready-made template or one of your own documents, build the page from\n"
    "Web Blocks (heading, paragraph, image, link, e-mail link, line), pick a style,\n"
    "preview the page and upload it with its pictures to your web server by FTP,\n"
    "FTPS or SFTP.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "Pavlet Express developers <maintainers@pavletexpress.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps; what it loads or runs by name
# it cannot see is listed here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    # lettering for the windows and the page previews
    "fonts-dejavu-core"
    # TIFF and TGA pictures for image blocks (Qt's image format plugins)
    "qt6-image-formats-plugins"
    # the folder the icons go in
    "hicolor-icon-theme")
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${CPACK_DEBIAN_PACKAGE_DEPENDS})
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    # EPS pictures are drawn by Ghostscript
    "ghostscript"
    # the web browser for External Preview is found through the desktop (xdg-open)
    "xdg-utils"
    # keeps the desktop's list of which program opens .pve and .pvt files up to date
    "desktop-file-utils")
string(JOIN ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS ${CPACK_DEBIAN_PACKAGE_RECOMMENDS})
# Without it the program runs on a Wayland desktop through XWayland.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")

include(CPack)
