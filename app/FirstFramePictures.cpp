/*
 * Starts a thread for each idle-screen picture that is not a pressed look; the decoded image
 * itself is dropped, since the shared cache is what the paint reads.
 */
#include "FirstFramePictures.h"

#include "FileCaching.h"
#include "Image.h"
#include "InstalledPictures.h"
#include "PictureTable.h"
#include "Public.h"
#include "ScreenId.h"

#include <system_error>

FirstFramePictures::FirstFramePictures()
{
    if (!FileCachingOn() || UsedFileNotingOn())
        return;
    for (const ProgramPicture& picture : ProgramPictures()) {
        // A pressed key's look waits for the key.
        if (!(picture.usage & (Usage(1) << SCREEN_IDLE)) || (picture.usage & kPressed))
            continue;
        // The lambda takes its own copy of the name, as the thread can outlive this loop pass.
        const std::string file = picture.art == Art::Wallpaper ? g_strWallpaper : std::string(picture.file);
        try {
            m_threads.emplace_back([file] {
                Image image;
                LoadProgramPicture(image, file);
            });
        } catch (const std::system_error&) {
            return;  // the paint decodes what is left
        }
    }
}
