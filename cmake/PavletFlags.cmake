# One interface target carries the flags every target of ours shares.
add_library(pavlet_flags INTERFACE)
target_compile_features(pavlet_flags INTERFACE cxx_std_20)
target_compile_definitions(pavlet_flags INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_USE_QSTRINGBUILDER
  QT_NO_KEYWORDS
  QT_DISABLE_DEPRECATED_BEFORE=0x060400)
target_compile_options(pavlet_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual)

if(PAVLET_SANITIZE)
  target_compile_options(pavlet_flags INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(pavlet_flags INTERFACE -fsanitize=address,undefined)
endif()

if(PAVLET_BUILD_FUZZ)
  # Coverage for the fuzzers in everything they reach, with the sanitizers watching.
  target_compile_options(pavlet_flags INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(pavlet_flags INTERFACE -fsanitize=address,undefined)
endif()
