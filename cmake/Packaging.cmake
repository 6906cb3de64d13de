# The Debian package of the program (scripts/package.sh): cpack -G DEB in a configured tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME address-book-editor)
set(CPACK_PACKAGE_VENDOR Pelmora)
set(CPACK_PACKAGE_CONTACT "Pelmora <support@pelmora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "address book editor for the Pelmora Quillon518 printer")
set(CPACK_PACKAGE_DESCRIPTION
    "Edits the Quillon518 multifunction printer's address book (fax, e-mail and scan-to-server
destinations), read from the device over USB or the network, and the PC Fax address book file,
side by side; with import and export, backup and restore, distribution to many printers and a
wizard that shares a folder for scanned documents.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.pelmora.example/)
# The helper's path is compiled into the program and named in the polkit action: the package
# installs where the tree was configured to.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The dependencies are those of the libraries the installed files actually link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Sharing a folder for the scanner runs Samba's tools, setfacl and, for the privileged steps, pkexec;
# the rest of the program does without them. QtKeychain loads libsecret to keep the scanner
# account's password in the desktop's Secret Service; without it the password stays in a file.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "samba, smbclient, acl, pkexec, qt6-translations-l10n, libsecret-1-0")
include(CPack)
