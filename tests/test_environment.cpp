// Every test program starts with the tests' own environment, however it is started (ctest,
// a preset, or by hand): the fonts of the tests' own configuration, whatever the machine has,
// and Qt's offscreen platform unless a test asks for a display. Set before main, so before Qt
// or fontconfig read it.
#include <cstdlib>

namespace {

const bool kTestEnvironment = [] {
    setenv("FONTCONFIG_FILE", VELKARO_TEST_FONTS_FILE, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QTEST_DISABLE_STACK_DUMP", "1", 0);
    return true;
}();

}  // namespace
