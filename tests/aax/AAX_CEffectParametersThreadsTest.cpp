#include "AAX_CEffectParameters.h"

#include "AAX_Errors.h"
#include "ChunkRecord.h"
#include "FakeHostFixture.h"
#include "TestEffect.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// The host calls an effect from several threads at once: its automation confirms values, its
// real-time side asks for coefficients, its interface reads values and texts, and the plug-in
// itself requests values and counts its own changes. Run under ThreadSanitizer, any data race
// between them fails the test.

namespace
{
constexpr int numParameters = 8;
constexpr int iterations = 3000;

std::string identifierOf (int index)
{
    return "p" + std::to_string (index);
}

/** An effect of eight parameters, each with a packet of its own, plus one port that two of them
    share; its host confirms the plug-in's requests only when the automation thread says so. */
class AAX_CEffectParametersThreadsTest : public FakeHostFixture
{
protected:
    void SetUp() override
    {
        effect.parameterIDs.clear();

        for (int i = 0; i < numParameters; ++i)
            effect.parameterIDs.push_back (identifierOf (i));

        effect.onEffectInit = [] (TestEffect& e) {
            for (int i = 0; i < numParameters; ++i)
                e.mPacketDispatcher.RegisterPacket (identifierOf (i).c_str(), static_cast<AAX_CFieldIndex> (i));

            e.mPacketDispatcher.RegisterPacket ("p0", numParameters);
            e.mPacketDispatcher.RegisterPacket ("p1", numParameters);
            return AAX_SUCCESS;
        };

        host.automation.confirmation = FakeAutomationDelegate::Confirmation::later;
        host.automation.confirmTo = [this] (AAX_CParamID identifier, double value) { effect.UpdateParameterNormalizedValue (identifier, value, AAX_eUpdateSource_Parameter); };
        ASSERT_EQ (effect.Initialize (host.unknown()), AAX_SUCCESS);
    }

    void TearDown() override
    {
        effect.Uninitialize();
        FakeHostFixture::TearDown();
    }

    /** Runs the works on threads of their own, all started together so that their calls
        overlap, and waits for them. */
    static void runAtOnce (const std::vector<std::function<void()>>& works)
    {
        std::atomic<bool> started { false };
        std::vector<std::thread> threads;

        for (const auto& work : works)
            threads.emplace_back ([&started, &work] {
                while (! started)
                    std::this_thread::yield();

                work();
            });

        started = true;

        for (auto& thread : threads)
            thread.join();
    }

    /** The value of the last packet posted to each port, in port order. */
    std::vector<float> lastPacketValues() const
    {
        std::vector<float> values (numParameters + 1, -1.0f);

        for (const auto& packet : host.controller.packets)
            std::memcpy (&values.at (packet.port), packet.bytes.data(), sizeof (float));

        return values;
    }

    TestEffect effect;
};
} // namespace

TEST_F (AAX_CEffectParametersThreadsTest, ConfirmingDispatchingReadingAndRequestingAtOnceIsRaceFree)
{
    std::atomic<bool> countWentBack { false };

    runAtOnce ({ // The host's automation: confirms values, each a change (0.25 and 0.75 in turn
                 // for each parameter, never the plug-in's 0.5), and the plug-in's requests.
                 [this] {
                     for (int k = 0; k < iterations; ++k)
                     {
                         const auto identifier = identifierOf (k % numParameters);
                         effect.UpdateParameterNormalizedValue (identifier.c_str(), (k / numParameters) % 2 == 0 ? 0.25 : 0.75, AAX_eUpdateSource_Parameter);
                         host.automation.confirmPendingRequests();
                     }
                 },
                 // The host's real-time side.
                 [this] {
                     for (int k = 0; k < iterations; ++k)
                         effect.GenerateCoefficients();
                 },
                 // The host's interface.
                 [this, &countWentBack] {
                     int32_t lastCount = 0;

                     for (int k = 0; k < iterations; ++k)
                     {
                         const auto identifier = identifierOf (k % numParameters);
                         double value = 0.0;
                         int32_t index = 0;
                         int32_t count = 0;
                         AAX_CString text;
                         effect.GetParameterNormalizedValue (identifier.c_str(), &value);
                         effect.GetParameterValueString (identifier.c_str(), &text, 8);
                         effect.GetParameterIndex (identifier.c_str(), &index);
                         effect.GetParameterIDFromIndex (index, &text);
                         effect.GetNumberOfChanges (&count);
                         countWentBack = countWentBack || count < lastCount;
                         lastCount = count;
                     }
                 },
                 // The plug-in's own side, as JUCE's processor reaches the effect from its threads.
                 [this] {
                     for (int k = 0; k < iterations; ++k)
                     {
                         effect.SetParameterNormalizedValue (identifierOf ((k * 3) % numParameters).c_str(), 0.5);
                         ++effect.mNumPlugInChanges;
                     }
                 } });

    EXPECT_FALSE (countWentBack);

    // Every confirmation of the automation's and every change the plug-in counted; some of the
    // plug-in's own requests, depending on how the threads met.
    int32_t changes = 0;
    effect.GetNumberOfChanges (&changes);
    EXPECT_GE (changes, 2 * iterations);
    EXPECT_LE (changes, 3 * iterations);

    // Once the threads are done, the last values reach every port, the shared one from p0.
    host.automation.confirmPendingRequests();

    for (int i = 0; i < numParameters; ++i)
        effect.UpdateParameterNormalizedValue (identifierOf (i).c_str(), (i + 1) / 10.0, AAX_eUpdateSource_Parameter);

    EXPECT_EQ (effect.GenerateCoefficients(), AAX_SUCCESS);

    std::vector<float> expected;

    for (int i = 0; i < numParameters; ++i)
        expected.push_back (static_cast<float> ((i + 1) / 10.0));

    expected.push_back (0.1f);
    EXPECT_EQ (lastPacketValues(), expected);
}

TEST_F (AAX_CEffectParametersThreadsTest, ChunksSavedRestoredAndComparedAtOnceStayWhole)
{
    // A host that saves the session on two threads, compares the chunk on a third and restores
    // it on a fourth. The restores' requests wait for a confirmation that never comes during the
    // run, so every save and every comparison sees the same values.
    uint32_t size = 0;
    ASSERT_EQ (effect.GetChunkSize (cParameterChunkID, &size), AAX_SUCCESS);
    ChunkRecord reference (cParameterChunkID, size);
    ASSERT_EQ (effect.GetChunk (cParameterChunkID, reference.get()), AAX_SUCCESS);
    std::atomic<int> unequalSaves { 0 };
    std::atomic<int> unequalComparisons { 0 };
    std::atomic<int> failedRestores { 0 };

    const auto save = [&] {
        for (int k = 0; k < iterations; ++k)
        {
            uint32_t savedSize = 0;
            effect.GetChunkSize (cParameterChunkID, &savedSize);
            ChunkRecord record (cParameterChunkID, savedSize);

            if (effect.GetChunk (cParameterChunkID, record.get()) != AAX_SUCCESS || record.data() != reference.data())
                ++unequalSaves;
        }
    };

    runAtOnce ({ save,
                 save,
                 [&] {
                     for (int k = 0; k < iterations; ++k)
                     {
                         AAX_CBoolean equal = 0;

                         if (effect.CompareActiveChunk (reference.get(), &equal) != AAX_SUCCESS || equal == 0)
                             ++unequalComparisons;
                     }
                 },
                 [&] {
                     for (int k = 0; k < iterations; ++k)
                         if (effect.SetChunk (cParameterChunkID, reference.get()) != AAX_SUCCESS)
                             ++failedRestores;
                 } });

    EXPECT_EQ (unequalSaves, 0);
    EXPECT_EQ (unequalComparisons, 0);
    EXPECT_EQ (failedRestores, 0);
    EXPECT_EQ (host.automation.pendingRequests.size(), static_cast<size_t> (iterations * numParameters));
}
