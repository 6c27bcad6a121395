# Run by the web build (cmake -P) once the page's files are in SITE: writes
# loading.js with the sizes of the program's two files, for its bar, and
# sw.js with the game's version, a digest of every file it caches, so a
# build that changes any of them is a new version to the browser.
# In: SITE (the page's folder), TEMPLATES (web/), VERSION (the project's).

file(SIZE "${SITE}/kabaddi.wasm" KABADDI_WASM_BYTES)
file(SIZE "${SITE}/kabaddi.js" KABADDI_JS_BYTES)
configure_file("${TEMPLATES}/loading.js.in" "${SITE}/loading.js" @ONLY)

set(files index.html loading.js kabaddi.js kabaddi.wasm manifest.webmanifest icon.svg
    icon-192.png icon-512.png icon-maskable-512.png)
set(digests "")
set(KABADDI_FILES "[\"./\"")
foreach(f IN LISTS files)
  file(SHA256 "${SITE}/${f}" digest)
  string(APPEND digests "${f} ${digest}\n")
  string(APPEND KABADDI_FILES ", \"${f}\"")
endforeach()
string(APPEND KABADDI_FILES "]")
string(SHA256 whole "${digests}")
string(SUBSTRING "${whole}" 0 12 short)
set(KABADDI_VERSION "${VERSION}-${short}")
configure_file("${TEMPLATES}/sw.js.in" "${SITE}/sw.js" @ONLY)
