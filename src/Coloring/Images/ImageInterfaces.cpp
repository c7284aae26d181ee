/*
 * Lets a listener subscribe without knowing whether loading has already finished.
 */
#include "Coloring/Images/ImageInterfaces.h"

namespace ColoringBook {

void ImageLoadedEvent::Add(ImageLoadedCallback handler) {
    if (imageDataIsReady)
        handler(true);
    else
        handlers.Add(std::move(handler));
}

} // namespace ColoringBook
