// Test entry point: pins the headless environment before anything touches SDL, GL or OpenAL.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // setenv(..., 0): a developer may still override any of these from the shell.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("GALLIUM_DRIVER", "llvmpipe", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
