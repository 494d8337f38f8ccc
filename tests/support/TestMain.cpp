#include "JuceTestEnvironment.h"
#include "TemporaryHome.h"

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    // Before JUCE starts: no test may touch the real user's preset folders.
    const TemporaryHome home;

    ::testing::AddGlobalTestEnvironment (new JuceTestEnvironment());
    return RUN_ALL_TESTS();
}
