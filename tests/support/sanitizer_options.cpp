// The address sanitizer's settings for every test program that links the
// test support.
//
// Freed memory is filled, so a stream used after its close crashes the test
// at once: the C library reads its own structures without the sanitizer's
// checks, and memory that is only held back, intact, would let such a use
// pass here and crash in a user's optimised build.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "max_free_fill_size=4096"; }
