// Seeing, steering and hearing a match in the real program.
#include "support/running_game.h"
#include "support/wait.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numeric>
#include <sstream>

namespace zv::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct pixel_place {
    int x;
    int y;
};

// Evaluates a Lua expression and reads the first two numbers of its printed results; a third would
// be left unread. The casts drop the fraction, so 412.9 becomes 412.
pixel_place place_of(running_game& game, const std::string& projection) {
    double x = 0;
    double y = 0;
    std::istringstream(game.lua("return " + projection)) >> x >> y;
    return {static_cast<int>(x), static_cast<int>(y)};
}

// The pixels around a place in which one component clearly outweighs another.
int tinted_pixels(const screen_picture& picture, pixel_place centre, int screen_color::*strong,
                  int screen_color::*weak) {
    constexpr int reach = 60;
    int count = 0;
    for (int y = centre.y - reach; y < centre.y + reach; ++y) {
        for (int x = centre.x - reach; x < centre.x + reach; ++x) {
            const screen_color color = picture.at(x, y);
            // The lead of 30 leaves out near-greys, and the second condition leaves out pixels
            // that lean to green or yellow. With red as the strong and blue as the weak component,
            // (120, 60, 70) counts, while (120, 80, 70) does not, because its green exceeds its
            // blue.
            count += color.*strong > color.*weak + 30 && color.g <= color.b ? 1 : 0;
        }
    }
    return count;
}

// Takes the binary form with one byte per component. The single ignored character is the white
// space that ends the header; without skipping it every component would be off by one byte.
screen_picture read_ppm(const fs::path& path) {
    std::istringstream file(file_bytes(path));
    std::string magic;
    int brightest = 0;
    screen_picture picture;
    (file >> magic >> picture.width >> picture.height >> brightest).ignore();
    for (int i = 0; i < picture.width * picture.height; ++i) {
        // A braced list is evaluated from left to right, so the three bytes are taken in file
        // order. Arguments of an ordinary call would have no such guarantee.
        picture.pixels.push_back({file.get(), file.get(), file.get()});
    }
    return picture;
}

// A wrong count is reported without stopping the caller. An empty folder does stop the test, since
// `at` throws.
fs::path only_file_in(const fs::path& folder) {
    const std::vector<fs::path> files(fs::directory_iterator(folder), {});
    EXPECT_EQ(files.size(), 1U) << folder;
    return files.at(0);
}

TEST(GameView, AJointIsPickedWithTheMouseAndATurnPlayedWithTheKeyboard) {
    running_game game;
    game.start_free_play({"-smoothcam", "0"});
    const pixel_place knee = place_of(game, "get_joint_screen_pos(0, 16)");
    game.click(knee.x, knee.y);
    // Asked for after the click on the knee, so that whatever the click does to the view is
    // already in the answer.
    const pixel_place elbow = place_of(game, "get_joint_screen_pos(0, 9)");
    game.move_mouse(elbow.x, elbow.y);
    // The only click so far was on the knee, so joint 9 can be selected only by the mouse resting
    // on it.
    EXPECT_EQ(game.lua("local w = get_world_state() return w.selected_player, w.selected_joint"), "0 9");

    game.click(elbow.x, elbow.y, running_game::wheel_down);
    EXPECT_EQ(game.lua("return get_joint_info(0, 9).screen_state"), "CONTRACTING");
    game.press("x");
    EXPECT_EQ(game.lua("return get_joint_info(0, 9).screen_state"), "HOLDING");
    game.press("z");
    game.press("space");
    game.wait_until("get_world_state().match_frame == 10");

    game.press("F8");
    EXPECT_THAT(game.messages(), HasSubstr("Wrote screenshots/screenshot-"));
    // The picture is converted to PPM, which `read_ppm` can take apart without a library. A failed
    // conversion ends the test here, as there would be nothing to count below.
    ASSERT_EQ(run_program({"ffmpeg", "-nostdin", "-i", only_file_in("screenshots"), "shot.ppm"}).exit_code,
              0);
    // The projected positions are used directly as pixels of the shot. Around body 2, player 0
    // must show red over blue and player 1 blue over red, in more than 50 of the 120 by 120
    // pixels.
    const screen_picture shot = read_ppm("shot.ppm");
    EXPECT_GT(
        tinted_pixels(shot, place_of(game, "get_body_screen_pos(0, 2)"), &screen_color::r, &screen_color::b),
        50);
    EXPECT_GT(
        tinted_pixels(shot, place_of(game, "get_body_screen_pos(1, 2)"), &screen_color::b, &screen_color::r),
        50);
    EXPECT_THAT(game.diagnostics(), Not(HasSubstr("failed to load")));
}

// Every `stride`-th of the 16-bit samples in the bytes.
std::vector<double> samples_of(std::string_view bytes, std::size_t stride) {
    std::vector<double> samples;
    // With a stride of 2, eight bytes yield the samples at 0 and 4, which is one channel of two.
    // The bound drops half a sample at the end, which can occur when the file is read while it is
    // still being written.
    for (std::size_t at = 0; at + 2 <= bytes.size(); at += 2 * stride) {
        std::int16_t sample = 0;
        // Copied because the bytes need not be aligned for a 16-bit integer.
        std::memcpy(&sample, &bytes[at], sizeof sample);
        samples.push_back(sample);
    }
    return samples;
}

// Whether the start of the sample can be made out, at any volume, in what the mixer has played.
bool was_heard(const std::string& sample_name) {
    // The samples follow a plain WAV header of 44 bytes. Each sound must hold at least 512 samples
    // after it, since `product` reads that many without looking at the size.
    constexpr std::size_t wav_header_size = 44;
    constexpr std::size_t length = 512;
    const std::vector<double> sample =
        samples_of(file_bytes("data/sounds/" + sample_name).substr(wav_header_size), 1);
    // The mix has two interleaved channels, of which one is enough; the sound itself is read with
    // a stride of 1.
    const std::vector<double> mixed = samples_of(file_bytes("mixed.raw"), 2);
    const auto product = [](const double* a, const double* b) {
        return std::inner_product(a, a + length, b, 0.0);
    };
    // A sound starts with one of the mixer's buffers, which are multiples of this length.
    for (std::size_t at = 0; at + length <= mixed.size(); at += length) {
        const double energies = product(&mixed[at], &mixed[at]) * product(sample.data(), sample.data());
        // This is the cosine of the angle between the two stretches, so loudness cancels out. If
        // the mix is the sound at half volume and the sound's energy is E, the product is E/2 and
        // the root of E/4 times E is E/2 too, a ratio of 1. Silence gives 0 > 0, which is false.
        if (product(&mixed[at], sample.data()) > 0.95 * std::sqrt(energies)) {
            return true;
        }
    }
    return false;
}

// Which of the impact sounds a fall sets off is left open, so one of the six is enough.
bool an_impact_was_heard() {
    return std::ranges::any_of(
        std::array{"mini1", "mini2", "soft1", "soft2", "hard1", "hard2"},
        [](const std::string& kind) { return was_heard("body_impact_" + kind + ".wav"); });
}

TEST(GameView, AFallIsHeard) {
    running_game game;
    // SDL's disk driver writes the mix to a file in place of a sound device, which lets
    // `was_heard` search it.
    game.start_free_play({},
                         {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=mixed.raw", "SDL_DISKAUDIODELAY=40"});
    game.lua("run_frames(150)");
    game.wait_until("get_world_state().match_frame == 150");
    // Reaching frame 150 does not mean that the mixer's last buffers are in the file yet, hence
    // the repeated tries.
    EXPECT_TRUE(eventually(an_impact_was_heard));
}

// POV-Ray refuses a call whose argument count differs from its macro's.
std::string macro_file() {
    const struct {
        const char* name;
        int argument_count;
    } macros[] = {{"Camera", 6},       {"Blood", 13},      {"Joint", 13},  {"Body", 24},
                  {"BodyCapsule", 23}, {"BodySphere", 22}, {"EnvBox", 19}, {"EnvCapsule", 18},
                  {"EnvSphere", 17},   {"Impact", 9}};
    std::string text;
    for (const auto& [name, argument_count] : macros) {
        // The first parameter is written outside the loop so that commas only go between
        // parameters. {"Impact", 9} gives a0 to a8.
        text += std::string("#macro ") + name + "(a0";
        for (int i = 1; i < argument_count; ++i) {
            text += ", a" + std::to_string(i);
        }
        text += std::string(")\n#debug \"called ") + name + ".\\n\"\n";
        // Only Blood leaves a shape behind. The number after the radius is a strength, which
        // POV-Ray takes only for a component of a blob, so the call has to stand inside one.
        // Wrapping the literal in a string compares the text, not the pointers.
        text += name == std::string("Blood") ? "sphere { <a0, a1, a2>, a3, 1 }\n#end\n" : "#end\n";
    }
    return text;
}

program_result povray(const fs::path& scene, const std::vector<std::string>& more = {}) {
    // Neither a display nor an output file is wanted, and eight by eight pixels keep the run
    // short; what counts is that the scene parses and what the macros print.
    std::vector<std::string> command = {"povray", "+I" + scene.string(), "-D", "-F", "+W8", "+H8"};
    command.insert(command.end(), more.begin(), more.end());
    return run_program(command);
}

TEST(GameView, PovRayReadsTheExportedSceneAndTheAnimationLeftOpenAtExit) {
    running_game game;
    put_file("glossy.inc", macro_file());
    // One object of each shape, so that all three Env macros get called.
    put_file("data/mod/shapes.zvm", "env_obj 1\n shape box\n pos 3 3 1\n"
                                    "env_obj 2\n shape sphere\n pos 4 3 1\n"
                                    "env_obj 3\n shape cylinder\n pos 5 3 1\n");
    game.start_free_play();
    game.command("loadmod shapes.zvm");
    game.lua("draw_ground_impact(0) run_cmd('povshot scene.pov')");
    const program_result scene = povray("raytrace/scene.pov");
    EXPECT_EQ(scene.exit_code, 0) << scene.output;
    for (const char* macro : {"Camera", "Blood", "Joint", "Body", "BodyCapsule", "BodySphere", "EnvBox",
                              "EnvCapsule", "EnvSphere", "Impact"}) {
        // The full stop belongs to the search: without it, "called Body" would also be found in
        // the line that BodyCapsule prints.
        EXPECT_TRUE(scene.output.find(std::string("called ") + macro + ".") != std::string::npos) << macro;
    }

    // The animation is not switched off again, so quitting has to leave a file that POV-Ray can
    // read to its end.
    game.press("ctrl+F7");
    game.wait_frames(3);
    EXPECT_EQ(game.quit(), 0);
    // The animation is declared as frames 1 to 3, and rendering starts at 3, so only the last of
    // them is drawn.
    const program_result animation = povray("raytrace/animation.pov", {"+KFI1", "+KFF3", "+SF3"});
    EXPECT_EQ(animation.exit_code, 0) << animation.output;
    EXPECT_TRUE(animation.output.find("called Camera.") != std::string::npos);
}

} // namespace
} // namespace zv::test
