# The warnings of every build of the project (the modeller, datagen built on
# its own, the benchmark): the same with GCC and clang, and errors only when
# asked for, so that a packager's or a newer compiler's build is not stopped
# by a new warning. test.sh asks for them.
option(VEXA_WERROR "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(VEXA_WERROR)
  add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12's optimiser reports overlapping copies inside std::string's
  # operator+ ("_" + std::to_string(n)) that cannot happen; a release build
  # would warn at every such line.
  add_compile_options(-Wno-restrict)
endif()
