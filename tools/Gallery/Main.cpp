#include "GalleryPages.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

/*  Renders every kit control in its main states to PNG files, so a reviewer sees the kit without
    a host:
        Gallery <folder> [page...]
    Pages are named by file name without ".png"; without any, all are written.
*/
int main (int argc, char* argv[])
{
    juce::StringArray arguments (argv + 1, argc - 1);

    if (arguments.isEmpty())
    {
        std::cerr << "usage: Gallery <folder> [page...]\n";
        return 2;
    }

    const juce::ScopedJuceInitialiser_GUI juceForComponents;

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (arguments[0]);
    arguments.remove (0);

    if (! folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }

    for (const auto& wanted : arguments)
    {
        if (std::none_of (galleryPages().begin(), galleryPages().end(), [&wanted] (const GalleryPage& page) { return wanted + ".png" == page.fileName; }))
        {
            std::cerr << "no page named " << wanted << "\n";
            return 2;
        }
    }

    for (const auto& page : galleryPages())
    {
        if (! arguments.isEmpty() && ! arguments.contains (juce::File (page.fileName).getFileNameWithoutExtension()))
            continue;

        const auto file = folder.getChildFile (page.fileName);
        file.deleteFile();
        juce::FileOutputStream stream (file);

        if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (page.render(), stream))
        {
            std::cerr << "could not write " << file.getFullPathName() << "\n";
            return 1;
        }

        std::cout << file.getFullPathName() << "  " << page.shows << "\n";
    }

    return 0;
}
