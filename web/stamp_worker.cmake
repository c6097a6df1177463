# Writes the service worker with a version made from every file it keeps:
#   cmake -DSITE=DIR -DTEMPLATE=FILE -P stamp_worker.cmake
set(kept index.html page.js fruitbears.js fruitbears.wasm title.js title.data game.js game.data
    manifest.webmanifest icon-256.png icon-512.png)
set(hashes "")
foreach(name ${kept})
  file(SHA256 "${SITE}/${name}" hash)
  string(APPEND hashes "${hash}")
endforeach()
string(SHA256 VERSION "${hashes}")
string(SUBSTRING "${VERSION}" 0 16 VERSION)
configure_file("${TEMPLATE}" "${SITE}/service-worker.js" @ONLY)
