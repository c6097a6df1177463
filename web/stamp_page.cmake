# Writes the page's script with the size of the menus' and levels' package,
# which its progress bar counts towards:
#   cmake -DSITE=DIR -DTEMPLATE=FILE -P stamp_page.cmake
file(SIZE "${SITE}/game.data" REST_BYTES)
configure_file("${TEMPLATE}" "${SITE}/page.js" @ONLY)
