/*
 * Resolves the locations of fonts, images, sounds and caption files once, so that later code can
 * use ready paths from one record.
 */
#include "client/state/resources.h"

namespace varnok {

std::filesystem::path Resources::default_music_file() const {
    // `concat` appends the extension to the file name, giving "bg_music.ogg"; the slash operator
    // would add a path component. The file's existence is not checked here.
    return (bgmusic_path / "bg_music").concat(SOUND_FILE_EXT);
}

Resources locate_resources(const platform::Resources& finder) {
    const std::filesystem::path images = finder.join("images");
    // Braced initialisers run in order, so when several files are missing, the error names the
    // first in this list, starting with the regular font.
    return {
        .finder = finder,
        .font_regular = finder.must_find("fonts/NotoSansSC-Regular.ttf"),
        .font_bold = finder.must_find("fonts/NotoSansSC-Bold.ttf"),
        .card_path = finder.join("cards"),
        .img_path = images,
        .avatar_path = finder.join("avatars"),
        .sound_path = finder.join("sound"),
        .bgmusic_path = finder.join("bgmusic"),
        .language_file_eng = finder.must_find("locales/language_eng.json"),
        .language_file_chn = finder.must_find("locales/language_chn.json"),
        .language_file = finder.must_find("locales/language.json"),
        .icon_file = finder.must_find(images / "icon.png"),
        .EMPTY_IMAGE = finder.must_find(images / "empty.png"),
        .CARD_BACK = finder.must_find(images / "cardback.png"),
    };
}

}  // namespace varnok
