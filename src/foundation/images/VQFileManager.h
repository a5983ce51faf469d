#pragma once

#include <QString>

// The picture folders in the user's caches folder: "OriginalImages",
// "images" and "images/cover" (product cover pictures, one file per product,
// named by the product's cover field).
class VQFileManager {
public:
    // Creates whichever of the three folders is missing, in that order, never
    // creating missing parents; failures are ignored (the next login screen
    // tries again).
    static void createImageDirectorysIfNotExists();
    // Removes the three folders with their contents; failures are ignored.
    static void removeImageDirectorys();

    static QString originalImagesPath();
    static QString imagesPath();
    static QString coverImagesPath();
};
