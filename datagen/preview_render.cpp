// The preview scene and the POV-Ray run.
//
// The scene opens as the modeller's scene files do (the default texture and
// the includes), so a texture looks as it will in the user's scene; the
// texture block is the writer's own form, so a texture that renders here
// also parses when the writer names it. POV-Ray runs without a shell (the
// arguments go to it as they are) with one thread and no jitter, since many
// previews render side by side and reruns should give the same pixels.
#include "datagen/preview_render.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

extern char** environ;

namespace datagen {

namespace {

// The 320 x 200 mode fills a 4:3 screen, so its pixels are 1.2 times as high
// as they are wide; the camera is widened to match, and the sphere comes out
// round where the picture is shown.
constexpr double PIXEL_ASPECT = (320.0 / 200.0) / (4.0 / 3.0);

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// POV-Ray's error lines (each "Parse Error" with the line that continues it),
// or its last lines when it failed without one.
std::string povray_messages(const std::string& log) {
  std::istringstream lines(log);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) all.push_back(line);
  std::string errors;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].find("Error") != std::string::npos) {
      errors += all[i] + "\n";
      if (i + 1 < all.size()) errors += all[i + 1] + "\n";
    }
  if (!errors.empty()) return errors;
  for (std::size_t i = all.size() > 5 ? all.size() - 5 : 0; i < all.size(); ++i) errors += all[i] + "\n";
  return errors.empty() ? "no message\n" : errors;
}

// Runs argv with standard output and error into log; the exit status, or -1
// when the program could not be started or did not end normally.
int run(const std::vector<std::string>& arguments, const std::string& log) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t child = 0;
  int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string preview_scene(const std::string& texture, int width, int height) {
  char camera[256];
  std::snprintf(camera, sizeof camera,
                "camera {\n"
                "        location        <0.00000 1.10000 -4.20000>\n"
                "        direction       <0 0 1.6>\n"
                "        up              <0 1 0>\n"
                "        right           <%.5f 0 0>\n"
                "        look_at <0.00000 0.10000 0.00000>\n"
                "}\n",
                double(width) / (double(height) * PIXEL_ASPECT));
  std::string scene =
      "#default { texture { ambient .4 diffuse .6}}\n"
      "#include \"colors.inc\"\n"
      "#include \"shapes.inc\"\n"
      "#include \"textures.inc\"\n"
      "#include \"stones.inc\"\n\n";
  scene += camera;
  // A key light high on the left and a weak fill on the right, so the shading
  // and the highlights of a finish show on one side and the texture's colour
  // on the other; a blue-grey sky that clear textures let through, and a fog
  // of its colour that keeps the far checks from flickering into noise.
  scene +=
      "light_source { <-6 8 -7> color red 1 green 1 blue 1 }\n"
      "light_source { <5 3 -8> color red 0.35 green 0.35 blue 0.35 }\n"
      "background { color red 0.3 green 0.4 blue 0.55 }\n"
      "fog { distance 30 color red 0.3 green 0.4 blue 0.55 }\n"
      "plane { <0 1 0> -1\n"
      "        texture { pigment { checker color red 0.7 green 0.7 blue 0.66 color red 0.36 green 0.38 blue 0.42 }\n"
      "                  finish { ambient .35 diffuse .6 } }\n"
      "}\n";
  scene += "object\n{\n\tsphere { <0 0 0> 1 }\n\ttexture\n\t{\n\t" + texture +
           "\n\tscale < 1.00000 1.00000 1.00000>\n\ttranslate < 0.00000 0.00000 0.00000> "
           "\n\t}  /* End Texture */\ncolour red 1.000000 green 1.000000 blue 1.000000 alpha 0.000000\n}\n";
  return scene;
}

Render render_preview(const std::string& texture, const std::string& folder, int width, int height) {
  Render render;
  const std::string scene = folder + "/preview.pov", picture = folder + "/preview.png", log = folder + "/preview.log";
  {
    std::ofstream out(scene, std::ios::binary);
    out << preview_scene(texture, width, height);
    if (!out.flush()) {
      render.error = "cannot write " + scene;
      return render;
    }
  }
  int status = run({"povray", "+MV1.0", "-D", "-V", "-P", "+WT1", "-J", "+A0.1", "+AM2", "+R3", "+FN8",
                    "+W" + std::to_string(width), "+H" + std::to_string(height), "+I" + scene, "+O" + picture},
                   log);
  std::string messages = read_text(log);
  if (status == -1 && messages.empty()) {
    render.error = "cannot run povray (is the povray package installed?)";
    return render;
  }
  if (status != 0 || messages.find("Parse Error") != std::string::npos) {
    render.error = povray_messages(messages);
    return render;
  }
  int got_width = 0, got_height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(picture.c_str(), &got_width, &got_height, &channels, 3);
  if (!pixels || got_width != width || got_height != height) {
    if (pixels) stbi_image_free(pixels);
    render.error = "povray wrote no picture of " + std::to_string(width) + " x " + std::to_string(height);
    return render;
  }
  render.image.width = width;
  render.image.height = height;
  render.image.rgb.assign(pixels, pixels + std::size_t(width) * std::size_t(height) * 3);
  stbi_image_free(pixels);
  return render;
}

}  // namespace datagen
