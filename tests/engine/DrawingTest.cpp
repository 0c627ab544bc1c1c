#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "engine/Assets.h"
#include "engine/Desktop.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/TemporaryFolder.h"

namespace tavik {
namespace {

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};

class Drawing : public testing::Test {
protected:
    Drawing() {
        platform().text = makePangoText();
        assets::setFolders({folder.path()});
        director().runWithScene(scene);
        director().step(0);
    }

    // 30 x 30: green, inside a red border a third as wide.
    void paintFramedPicture(const std::string& name) {
        Image image{30, 30, {}};
        for (int i = 0; i < 30 * 30; ++i) {
            const Colour colour = i / 300 == 1 && i % 30 / 10 == 1 ? kGreen : kRed;
            image.pixels.insert(image.pixels.end(), {colour.red, colour.green, colour.blue, 255});
        }
        savePng(image, folder / name);
    }
    Colour at(int x, int y) const {
        const auto* pixel = &frame.pixels[4 * ((frame.height - 1 - y) * frame.width + x)];
        return {pixel[0], pixel[1], pixel[2]};
    }
    bool inked(int left, int bottom, int width, int height) const {
        for (int i = 0; i < width * height; ++i) {
            if (at(left + i % width, bottom + i / width) != kBlack) {
                return true;
            }
        }
        return false;
    }

    TemporaryFolder folder;
    Window window{{.offscreen = true}};
    Scene* scene = make<Scene>();
    Image frame;
};

// Labels in the faces the game names, Latin and CJK, drawn by a new text engine: for each a line that names it and
// gives its size, then its pixels.
std::vector<std::string> drawnLabels(std::initializer_list<const char*> texts = {"Gold 1,234 Wg",
                                                                                 "\u91d1\u5e01 1,234"}) {
    const auto text = makePangoText();
    std::vector<std::string> drawings;
    for (const char* face : {"Helvetica", "Arial"}) {
        for (const char* words : texts) {
            const LabelStyle style{.font = face, .size = 22};
            const Image image = text->rasterise(words, style, text->measure(words, style), 1);
            drawings.push_back(std::string(face) + " " + words + " " + std::to_string(image.width) + "x" +
                               std::to_string(image.height) + "\n" +
                               std::string(image.pixels.begin(), image.pixels.end()));
        }
    }
    return drawings;
}

// The face that the desktop's own font rules draw a character in when a label asks for `family`: the first of the
// faces they rank for it that has the character, as Pango takes them.
std::string desktopFace(const char* family, FcChar32 character) {
    FcConfig* desktop = FcConfigReference(nullptr);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(desktop, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* ranked = FcFontSort(desktop, pattern, FcFalse, nullptr, &result);
    std::string face = "none";
    for (int i = 0; ranked && i < ranked->nfont; ++i) {
        FcCharSet* characters = nullptr;
        FcChar8* name = nullptr;
        if (FcPatternGetCharSet(ranked->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch &&
            FcCharSetHasChar(characters, character) &&
            FcPatternGetString(ranked->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch) {
            face = reinterpret_cast<const char*>(name);
            break;
        }
    }
    if (ranked) {
        FcFontSetDestroy(ranked);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(desktop);
    return face;
}

// What `work` gives on a desktop whose font configuration is the file `fontsConf`. Fontconfig reads its configuration
// once a process, so that desktop is a child process.
std::vector<std::string> onDesktop(const std::string& fontsConf,
                                   const std::function<std::vector<std::string>()>& work) {
    const TemporaryFolder folder;
    const pid_t child = fork();
    if (child == 0) {
        setenv("FONTCONFIG_FILE", fontsConf.c_str(), 1);
        std::ofstream out(folder / "given", std::ios::binary);
        for (const std::string& piece : work()) {
            out << piece.size() << ' ' << piece;
        }
        out.close();
        _exit(out ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the desktop of " << fontsConf;

    std::vector<std::string> given;
    std::ifstream in(folder / "given", std::ios::binary);
    std::size_t size = 0;
    while (in >> size) {
        std::string piece(size, '\0');
        in.ignore(1).read(piece.data(), static_cast<std::streamsize>(size));
        given.push_back(std::move(piece));
    }
    return given;
}

// A desktop whose font rules send "Helvetica" and "Arial" to a face of other metrics, with a CJK face of its own
// behind it (as ghostscript's fonts do for the first), draws every label as a desktop without those rules.
TEST(Faces, TheDesktopsAliasesChangeNoLabel) {
    const TemporaryFolder folder;
    folder.write("fonts.conf", R"(<?xml version="1.0"?>
<fontconfig>
  <include>fonts.conf</include>
  <alias binding="strong"><family>Helvetica</family><prefer><family>DejaVu Serif</family><family>LXGW WenKai</family></prefer></alias>
  <alias binding="strong"><family>Arial</family><prefer><family>DejaVu Serif</family><family>LXGW WenKai</family></prefer></alias>
</fontconfig>
)");
    const std::vector<std::string> drawn = onDesktop(folder / "fonts.conf", [] {
        // First, where the desktop's own rules send each face, so that the test stands on rules that took hold.
        std::vector<std::string> drawings;
        for (const char* face : {"Helvetica", "Arial"}) {
            drawings.push_back(std::string(face) + ": " + desktopFace(face, 'G') + ", " + desktopFace(face, 0x91d1));
        }
        std::ranges::copy(drawnLabels(), std::back_inserter(drawings));
        return drawings;
    });

    const std::vector<std::string> expected = drawnLabels();
    ASSERT_EQ(drawn.size(), 2 + expected.size());
    for (int i = 0; i < 2; ++i) {
        const std::string face = i == 0 ? "Helvetica" : "Arial";
        ASSERT_EQ(drawn[i], face + ": DejaVu Serif, LXGW WenKai") << "the desktop's rules did not apply";
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(drawn[2 + i] == expected[i]) << expected[i].substr(0, expected[i].find('\n')) << " was drawn as "
                                                 << drawn[2 + i].substr(0, drawn[2 + i].find('\n'));
    }
}

// The file of the face that the fonts of this machine give for `name` ("DejaVu Sans:bold"), found by a configuration
// of its own, so that the process's stays unread for the desktops of the children.
std::string fontFile(const char* name) {
    FcConfig* fonts = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(fonts, pattern, &result);
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    std::string found;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string_view(name).starts_with(reinterpret_cast<const char*>(family)) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        found = reinterpret_cast<const char*>(file);
    }
    if (match) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(fonts);
    return found;
}

// On a desktop that lacks the game's faces, the console names each with the package that gives it, and labels are
// drawn in the text engine's own fallback, even where the desktop's rules send "sans-serif" to a serif face.
TEST(Faces, MissingFacesAreNamedAndTheFallbackIsTheGamesOwn) {
    struct Desktop {
        std::vector<const char*> fonts;
        const char* rules;
        std::vector<std::string> console;
    };
    const std::string liberation = R"(font "Liberation Sans" is missing: labels are drawn in another face until the )"
                                   "package fonts-liberation is installed";
    const std::string microHei = R"(font "WenQuanYi Micro Hei" is missing: labels are drawn in another face until the )"
                                 "package fonts-wqy-microhei is installed";
    // Fontconfig reads "sans-serif" as "sans", older versions as it stands.
    const char* serifSans =
        R"(<alias binding="strong"><family>sans-serif</family><prefer><family>DejaVu Serif</family></prefer></alias>)"
        R"(<alias binding="strong"><family>sans</family><prefer><family>DejaVu Serif</family></prefer></alias>)";
    const Desktop desktops[] = {
        {{"Liberation Sans", "Liberation Sans:bold", "WenQuanYi Micro Hei", "DejaVu Sans"}, "", {}},
        {{"DejaVu Sans", "DejaVu Sans:bold"}, "", {liberation, microHei}},
        {{"DejaVu Sans", "DejaVu Sans:bold", "DejaVu Serif", "DejaVu Serif:bold"}, serifSans, {liberation, microHei}},
    };
    std::vector<std::string> fallback;
    for (const Desktop& desktop : desktops) {
        const TemporaryFolder folder;
        std::string names;
        for (const char* font : desktop.fonts) {
            const std::string file = fontFile(font);
            ASSERT_FALSE(file.empty()) << "this machine has no " << font;
            std::filesystem::create_symlink(file, folder / std::filesystem::path(file).filename().string());
            names += std::string(font) + " ";
        }
        folder.write("fonts.conf", "<fontconfig><dir>" + folder.path() + "</dir>" + desktop.rules + "</fontconfig>");
        SCOPED_TRACE(names + desktop.rules);

        const std::vector<std::string> given = onDesktop(folder / "fonts.conf", [] {
            // First, where the desktop's own rules send "sans-serif", so that the test stands on rules that took hold.
            const std::string sansSerif = desktopFace("sans-serif", 'G');
            std::vector<std::string> console;
            setLogSink([&console](std::string_view line) { console.emplace_back(line); });
            std::vector<std::string> drawings = drawnLabels({"Gold 1,234 Wg"});
            setLogSink(nullptr);
            drawings.push_back(sansSerif);
            std::ranges::copy(console, std::back_inserter(drawings));
            return drawings;
        });
        ASSERT_GE(given.size(), 3u);
        EXPECT_EQ(std::vector(given.begin() + 3, given.end()), desktop.console);
        if (*desktop.rules != '\0') {
            ASSERT_EQ(given[2], "DejaVu Serif") << "the desktop's rules did not apply";
        }
        if (desktop.console.empty()) {
            continue;
        }
        if (fallback.empty()) {
            fallback.assign(given.begin(), given.begin() + 2);
        } else {
            for (int i = 0; i < 2; ++i) {
                EXPECT_TRUE(given[i] == fallback[i]) << fallback[i].substr(0, fallback[i].find('\n'))
                                                     << " was drawn as " << given[i].substr(0, given[i].find('\n'));
            }
        }
    }
}

TEST_F(Drawing, FollowsZOrderAndNestedClips) {
    Node* parent = place(scene, colourLayer(kRed, 255, {100, 100}));
    place(parent, colourLayer(kGreen, 255, {150, 50}), {}, {.z = -1});
    place(parent, colourLayer(kGreen, 255, {20, 20}));
    place(parent, colourLayer(kBlue, 255, {10, 10}));

    Node* outer = place(scene, make<Node>(), {300, 300}, {.scale = 2.0f});
    outer->setClip(Rect(0, 0, 50, 50));
    Node* inner = place(outer, make<Node>(), {25, 25});
    inner->setClip(Rect(0, 0, 100, 100));
    place(inner, colourLayer(kBlue, 255), {-200, -200});
    frame = window.capture();

    EXPECT_EQ(at(5, 5), kBlue);
    EXPECT_EQ(at(15, 15), kGreen);
    EXPECT_EQ(at(90, 25), kRed);
    EXPECT_EQ(at(125, 25), kGreen);
    EXPECT_EQ(at(351, 398), kBlue);
    EXPECT_EQ(at(348, 375), kBlack);
    EXPECT_EQ(at(375, 402), kBlack);
}

TEST_F(Drawing, StretchesNineSlicesCutsBarsAndRunsShaders) {
    static constexpr Shader kRedToBlue{R"(precision mediump float; varying vec2 v_texCoord; uniform sampler2D u_texture;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; })"};
    paintFramedPicture("framed.png");
    place(scene, nineSlice("framed.png", {200, 200}), {100, 100});
    place(scene, progress("framed.png", 50), {315, 15});
    place(scene, progress("framed.png", 25, Fill::Clockwise), {415, 15});
    place(scene, sprite("framed.png"), {515, 15})->setShader(&kRedToBlue);
    frame = window.capture();

    EXPECT_EQ(at(7, 100), kRed);
    EXPECT_EQ(at(30, 100), kGreen);
    EXPECT_EQ(at(305, 15), kRed);
    EXPECT_EQ(at(320, 15), kBlack);
    EXPECT_EQ(at(427, 27), kRed);
    EXPECT_EQ(at(427, 3), kBlack);
    EXPECT_EQ(at(403, 27), kBlack);
    EXPECT_EQ(at(503, 3), kBlue);
}

TEST_F(Drawing, ABoxedLabelWrapsAnyBytesFromItsTop) {
    const Label* boxed = place(scene, label("WWWWWWWW\xFF", {.size = 20, .box = {100, 200}}), {150, 200});
    frame = window.capture();

    EXPECT_EQ(boxed->getContentSize(), Size(100, 200));
    EXPECT_TRUE(inked(100, 280, 100, 20));
    EXPECT_TRUE(inked(100, 255, 100, 20));
    EXPECT_FALSE(inked(100, 100, 100, 120));
    EXPECT_FALSE(inked(200, 100, 100, 200));
}

TEST_F(Drawing, DamagedFilesGiveNothingAndTheGameGoesOn) {
    paintFramedPicture("whole.png");
    folder.write("cut.png", assets::read("whole.png")->substr(0, 50));
    for (const char* name : {"bad.png", "bad.plist", "bad.fnt"}) {
        folder.write(name, "<plist><dict><key>frames");
    }
    atlases::add("bad.plist");

    EXPECT_FALSE(sprite("bad.png"));
    EXPECT_FALSE(particles("bad.plist"));
    EXPECT_FALSE(bitmapLabel("1", "bad.fnt"));
    place(scene, sprite("cut.png"), {15, 15});
    frame = window.capture();
    EXPECT_FALSE(inked(0, 0, 30, 30));
}

// A folder given before the pack is searched file by file: a copy that cannot be read or decoded is named once, and
// the pack's is used, also at its own size when the damaged copy's header gives another.
TEST_F(Drawing, ADamagedCopyInAnEarlierFolderGivesWayToTheNextFoldersCopy) {
    const std::string pack = assets::builtPackFolder();
    std::ifstream original(pack + "/ui/startgame.png", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(original), {}};
    folder.write("ui/startgame.png", whole.substr(0, 200) + std::string(3000, '\x5A'));  // the header, then noise
    folder.write("ui/5001.png", std::string(3000, '\x5A'));
    folder.write("ui/Explain1.png", whole.substr(0, 33) + std::string(3000, '\x5A'));  // 240 x 78, then noise
    folder.write("fonts/font-num.fnt", "noise");
    // Every glyph far outside the font's picture.
    std::ifstream fontFile(pack + "/fonts/font-num1.fnt", std::ios::binary);
    std::string font{std::istreambuf_iterator<char>(fontFile), {}};
    for (std::size_t at = 0; (at = font.find("\nchar ", at)) != std::string::npos; ++at) {
        const std::size_t x = font.find(" x=", at) + 3;
        font.replace(x, font.find(' ', x) - x, "-2147483648");
        const std::size_t width = font.find(" width=", at) + 7;
        font.replace(width, font.find(' ', width) - width, "2147483647");
    }
    folder.write("fonts/font-num1.fnt", font);
    folder.write("ui/mainlayericon.plist", "<plist><dict><key>frames");
    // One frame far outside the atlas's picture.
    std::ifstream atlasFile(pack + "/ui/activityplist.plist", std::ios::binary);
    std::string atlas{std::istreambuf_iterator<char>(atlasFile), {}};
    const std::size_t rect = atlas.find("{{1668,644},{280,60}}");
    ASSERT_NE(rect, std::string::npos);
    folder.write("ui/activityplist.plist", atlas.replace(rect, 21, "{{-2147483648,644},{2147483647,60}}"));
    assets::setFolders({folder.path(), pack});
    std::string console;
    setLogSink([&console](std::string_view line) { console.append(line) += '\n'; });

    Sprite* button = place(scene, sprite("ui/startgame.png"), {120, 39});
    Sprite* icon = place(scene, sprite("ui/5001.png"), {600, 320});
    Sprite* explain = place(scene, sprite("ui/Explain1.png"), {600, 100});
    atlases::add("ui/mainlayericon.plist");
    atlases::add("ui/activityplist.plist");
    place(scene, frameSprite("huodong.png"), {200, 500});
    const bool fontRead = bitmapLabel("12", "fonts/font-num.fnt") != nullptr;
    BitmapLabel* digits = place(scene, bitmapLabel("12", "fonts/font-num1.fnt"), {600, 500});
    frame = window.capture();
    window.capture();
    setLogSink(nullptr);

    ASSERT_TRUE(button && icon && explain);
    EXPECT_EQ(button->getContentSize(), Size(240, 78));
    EXPECT_TRUE(inked(0, 0, 240, 78));
    EXPECT_EQ(icon->getContentSize(), Size(240, 240));
    EXPECT_EQ(explain->getContentSize(), Size(110, 56));
    EXPECT_TRUE(atlases::findFrame("ranking.png"));
    ASSERT_TRUE(atlases::findFrame("huodong.png"));
    EXPECT_EQ(atlases::findFrame("huodong.png")->rect, Rect(1668, 644, 280, 60));
    EXPECT_TRUE(inked(60, 470, 280, 60));
    EXPECT_TRUE(fontRead);
    ASSERT_TRUE(digits);
    EXPECT_TRUE(inked(580, 480, 40, 40));
    for (const char* name : {"ui/startgame.png", "ui/5001.png", "ui/Explain1.png", "fonts/font-num.fnt",
                             "fonts/font-num1.fnt", "ui/mainlayericon.plist", "ui/activityplist.plist"}) {
        const std::string named = "damaged file " + folder / name + ": ";
        EXPECT_NE(console.find(named), std::string::npos) << name << '\n' << console;
        EXPECT_EQ(console.find(named, console.find(named) + 1), std::string::npos) << name << '\n' << console;
    }
    EXPECT_EQ(console.find("missing"), std::string::npos) << console;
    EXPECT_TRUE(assets::misses().empty());
}

// A frame must lie within its atlas's picture, a rotated one as it stands there, on its side; else the atlas is
// refused, named, and none of its frames is had.
TEST_F(Drawing, AnAtlasFrameMustLieWithinItsPicture) {
    savePng(Image{40, 20, std::vector<std::uint8_t>(40 * 20 * 4, 255)}, folder / "strip.png");
    struct Case {
        const char* atlas;
        const char* rect;
        bool rotated;
        bool kept;
    };
    for (const Case& c :
         {Case{"turned.plist", "{{0,0},{20,40}}", true, true}, Case{"upright.plist", "{{0,0},{20,40}}", false, false},
          Case{"across.plist", "{{0,0},{40,20}}", true, false}, Case{"edge.plist", "{{20,0},{20,20}}", false, true},
          Case{"past.plist", "{{21,0},{20,20}}", false, false}}) {
        const std::string frame = std::string(c.atlas) + ".png";
        folder.write(c.atlas, "<plist><dict><key>frames</key><dict><key>" + frame + "</key><dict><key>frame</key>" +
                                  "<string>" + c.rect + "</string><key>rotated</key><" +
                                  (c.rotated ? "true" : "false") + "/></dict></dict><key>metadata</key><dict>" +
                                  "<key>textureFileName</key><string>strip.png</string></dict></dict></plist>");
        std::string console;
        setLogSink([&console](std::string_view line) { console.append(line) += '\n'; });
        atlases::add(c.atlas);
        setLogSink(nullptr);
        EXPECT_EQ(atlases::findFrame(frame) != nullptr, c.kept) << c.atlas;
        EXPECT_EQ(console.find("damaged file " + folder / c.atlas + ": the frame " + frame + " lies outside") !=
                      std::string::npos,
                  !c.kept)
            << c.atlas << '\n'
            << console;
    }
}

std::string bigEndian(std::uint32_t number) {
    return std::string{static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
                       static_cast<char>(number)};
}

std::string pngChunk(std::string_view type, const std::string& data) {
    const std::string body = std::string(type) + data;
    std::uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char byte : body) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(~crc);
}

// The signature and the header of a PNG of one-bit grey pixels.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1A\n", 8) +
           pngChunk("IHDR", bigEndian(width) + bigEndian(height) + '\x01' + '\0' + std::string(3, '\0'));
}

// A whole PNG of `side` x `side` one-bit grey pixels, all black, its deflate stream in stored blocks.
std::string blackSquarePng(std::uint32_t side) {
    const std::string raw(static_cast<std::size_t>(side) * (1 + (side + 7) / 8), '\0');  // filter 0, then zeros
    std::string deflated = "\x78\x01";
    constexpr std::size_t kBlock = 65535;
    for (std::size_t at = 0; at < raw.size(); at += kBlock) {
        const auto length = static_cast<std::uint16_t>(std::min(kBlock, raw.size() - at));
        deflated += static_cast<char>(at + kBlock >= raw.size() ? 1 : 0);
        deflated += {static_cast<char>(length), static_cast<char>(length >> 8), static_cast<char>(~length),
                     static_cast<char>(~length >> 8)};
        deflated.append(raw, at, length);
    }
    deflated += bigEndian((raw.size() % 65521) << 16 | 1);  // Adler-32 of zeros
    return pngHeader(side, side) + pngChunk("IDAT", deflated) + pngChunk("IEND", "");
}

// A copy that is whole but asks for what no screen does is named as a damaged one is, and the pack's is used.
TEST_F(Drawing, ACopyOfAbsurdSizeGivesWayToTheNextFoldersCopy) {
    const std::string pack = assets::builtPackFolder();
    folder.write("ui/startgame.png", blackSquarePng(16000));
    const std::string emitter = assets::readFile(pack + "/particles/area.plist").value();
    const auto replaced = [&](const std::string& key, const std::string& value) {
        const auto at = emitter.find("<key>" + key + "</key>");
        const auto open = emitter.find('>', emitter.find('<', at + key.size() + 11)) + 1;
        return emitter.substr(0, open) + value + emitter.substr(emitter.find('<', open));
    };
    folder.write("particles/area.plist", replaced("maxParticles", "2e9"));
    folder.write("particles/baoxiang.plist", replaced("duration", "nan"));
    assets::setFolders({folder.path(), pack});
    std::string console;
    setLogSink([&console](std::string_view line) { console.append(line) += '\n'; });
    const Sprite* button = sprite("ui/startgame.png");
    const bool emitted = particles("particles/area.plist") && particles("particles/baoxiang.plist");
    setLogSink(nullptr);

    ASSERT_TRUE(button);
    EXPECT_EQ(button->getContentSize(), Size(240, 78));
    EXPECT_TRUE(emitted);
    EXPECT_EQ(console, "damaged file " + folder / "ui/startgame.png" +
                           ": a picture of 16000 x 16000, larger than the 8192 x 8192 that a picture may have\n" +
                           "damaged file " + folder / "particles/area.plist" +
                           ": maxParticles 2e9 is not a count from 0 to 100000\n" + "damaged file " +
                           folder / "particles/baoxiang.plist" + ": duration nan is not a number of seconds\n");
}

// The refusal names the size that the header gives, however large.
TEST_F(Drawing, APictureOfAbsurdSizeIsNamedByTheSizeItsHeaderGives) {
    for (const auto& [width, height] : std::initializer_list<std::pair<std::uint32_t, std::uint32_t>>{
             {2147483647, 1}, {1, 2147483647}, {16777217, 1}, {4294967295, 4294967295}, {8193, 1}}) {
        const std::string name = "wide-" + std::to_string(width) + "-" + std::to_string(height) + ".png";
        folder.write(name, pngHeader(width, height) + pngChunk("IEND", ""));
        std::string console;
        setLogSink([&console](std::string_view line) { console.append(line) += '\n'; });
        const TexturePtr texture = textures::load(name);
        setLogSink(nullptr);

        EXPECT_EQ(texture, nullptr) << name;
        EXPECT_EQ(console, "damaged file " + folder / name + ": a picture of " + std::to_string(width) + " x " +
                               std::to_string(height) + ", larger than the 8192 x 8192 that a picture may have\n" +
                               "missing picture \"" + name + "\" (searched " + folder.path() + ")\n");
    }
}

// Pictures are decoded on other threads; a damaged one must not keep its frame from ever being drawn.
// The pictures of one frame are decoded side by side, each thread taking the next: each comes out whole, in its own
// colours, whichever thread met the pixel format first.
TEST_F(Drawing, ManyPicturesDecodedSideBySideEachComeOutWhole) {
    constexpr int kPictures = 48;
    const auto colourOf = [](int i) {
        return Colour{static_cast<std::uint8_t>(5 * i), 255, static_cast<std::uint8_t>(i)};
    };
    for (int i = 0; i < kPictures; ++i) {
        const Colour colour = colourOf(i);
        Image image{300, 300, {}};
        for (int pixel = 0; pixel < 300 * 300; ++pixel) {
            image.pixels.insert(image.pixels.end(), {colour.red, colour.green, colour.blue, 255});
        }
        savePng(image, folder / ("tile" + std::to_string(i) + ".png"));
    }
    for (int i = 0; i < kPictures; ++i) {
        place(scene, sprite("tile" + std::to_string(i) + ".png"), {15 + 30 * (i % 12), 15 + 30 * (i / 12)},
              {.scale = 0.08f});
    }
    frame = window.capture();

    for (int i = 0; i < kPictures; ++i) {
        EXPECT_EQ(at(15 + 30 * (i % 12), 15 + 30 * (i / 12)), colourOf(i)) << "tile " << i;
    }
}

TEST_F(Drawing, AFrameIsDrawnOnceItsPicturesAreDecodedEvenDamagedOnes) {
    paintFramedPicture("whole.png");
    folder.write("cut.png", assets::read("whole.png")->substr(0, 50));
    place(scene, sprite("whole.png"), {15, 15});
    place(scene, sprite("cut.png"), {45, 15});
    DrawList list;
    director().buildFrame(list, 1);

    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool drawn = false;
    while (!drawn && std::chrono::steady_clock::now() < patience) {
        drawn = window.drawWhenReady(list);
        std::this_thread::yield();
    }
    ASSERT_TRUE(drawn);
    frame = window.capture();
    EXPECT_EQ(at(15, 15), kGreen);
    EXPECT_FALSE(inked(31, 0, 30, 30));
}

}  // namespace
}  // namespace tavik
