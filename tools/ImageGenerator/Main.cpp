/*
 * Command-line entry. It checks the arguments and resolves the resources folder against the
 * working directory. Each painter then renders and writes its PNG in turn, and the program stops
 * at the first failure. Only after all five are written does it compose and write the optional
 * preview, which reads the images back from that folder.
 */
#include "BackgroundPainter.h"
#include "FootSwitchPainter.h"
#include "LedPainter.h"
#include "OverdriveKnobPainter.h"
#include "PreviewComposer.h"
#include "WhiteKnobPainter.h"

#include <iostream>

/*  Draws the plug-in's five PNG images into the resources folder:
        ImageGenerator <resources-folder> [--preview <file.png>]
    With --preview it also composes the window from the written images, for checking alignment.
*/
int main (int argc, char* argv[])
{
    const juce::StringArray arguments (argv + 1, argc - 1);

    // Accepts exactly one argument, or three with --preview as the second. Anything else gets the
    // usage line and exit code 2, including --preview with no file after it.
    if (arguments.size() != 1 && ! (arguments.size() == 3 && arguments[1] == "--preview"))
    {
        std::cerr << "usage: ImageGenerator <resources-folder> [--preview <file.png>]\n";
        return 2;
    }

    // getChildFile keeps an absolute path as given and resolves a relative one against the working
    // directory.
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (arguments[0]);

    if (! folder.isDirectory())
    {
        std::cerr << "not a folder: " << folder.getFullPathName() << "\n";
        return 1;
    }

    const std::unique_ptr<ImagePainter> painters[] { std::make_unique<BackgroundPainter>(), std::make_unique<LedPainter>(),
                                                     std::make_unique<FootSwitchPainter>(), std::make_unique<OverdriveKnobPainter>(),
                                                     std::make_unique<WhiteKnobPainter>() };

    for (const auto& painter : painters)
    {
        if (! painter->writeTo (folder))
        {
            std::cerr << "could not write " << painter->getFileName() << "\n";
            return 1;
        }

        std::cout << folder.getChildFile (painter->getFileName()).getFullPathName() << "\n";
    }

    if (arguments.size() == 3)
    {
        const auto previewFile = juce::File::getCurrentWorkingDirectory().getChildFile (arguments[2]);
        // Delete first: JUCE's FileOutputStream appends to an existing file, so without this an
        // old preview would remain in front of the new bytes.
        previewFile.deleteFile();
        juce::FileOutputStream stream (previewFile);

        if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (PreviewComposer::compose (folder), stream))
        {
            std::cerr << "could not write " << previewFile.getFullPathName() << "\n";
            return 1;
        }

        std::cout << previewFile.getFullPathName() << "\n";
    }

    return 0;
}
