# Writes the ROM font files as C++ arrays (run at build time).
#
# A missing or wrongly sized font file never fails the build: the machine then
# gets a blank font (and a warning), so everything still builds and runs while
# datagen/ has not produced data/ yet; text on the screen is then invisible.
function(embed name file size)
  set(bytes "")
  if(EXISTS ${file})
    file(READ ${file} hex HEX)
    string(LENGTH "${hex}" length)
    math(EXPR expected "${size} * 2")
    if(length EQUAL expected)
      string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    else()
      message(WARNING "${file}: expected ${size} bytes; using a blank font")
    endif()
  else()
    message(WARNING "${file} is missing; using a blank font")
  endif()
  set(text "${text}extern const unsigned char ${name}[${size}] = {${bytes}};\n" PARENT_SCOPE)
endfunction()
set(text "// Generated from data/ at build time.\nnamespace platform {\n")
embed(ROM_FONT_8X16 ${FONT16} 4096)
embed(ROM_FONT_8X8 ${FONT8} 2048)
set(text "${text}}  // namespace platform\n")
file(WRITE ${OUTPUT} "${text}")
