// Rendering the previews in parallel: one POV-Ray at a time per processor,
// each in a scratch folder of its own, then every picture written at once.
#include "datagen/texture_previews.h"

#include <stdlib.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "datagen/lists.h"
#include "datagen/picture_file.h"
#include "datagen/preview_palette.h"
#include "datagen/preview_render.h"

namespace datagen {

namespace {

namespace fs = std::filesystem;

// Renders the asked-for texture lines on several threads and writes the pictures only once all
// have succeeded. make_some_texture_previews checks the line numbers and builds one job for each,
// and run_jobs shares the jobs out among its workers. Each job ends with either its file bytes or
// an error text, which the calling thread reads after the joins. The job list must not grow while
// workers run, since they hold references into it.
struct Job {
  int line;
  std::string texture;
  std::vector<uint8_t> file;
  std::string error;
};

// Failures go into the job instead of ending the run, so the other renders finish and every
// failure can be reported together.
void make_one(Job& job, const fs::path& scratch) {
  fs::path folder = scratch / std::to_string(job.line);
  std::error_code error;
  fs::create_directory(folder, error);
  if (error) {
    job.error = "cannot create " + folder.string();
    return;
  }
  Render render = render_preview(job.texture, folder.string(), PREVIEW_WIDTH, PREVIEW_HEIGHT);
  if (!render.error.empty()) {
    job.error = render.error;
    return;
  }
  IndexedPicture picture = quantise_preview(render.image);
  if (!picture.error.empty()) {
    job.error = picture.error;
    return;
  }
  job.file = picture_file(picture.table, image_256_colour(picture.pixels));
}

void run_jobs(std::vector<Job>& jobs) {
  std::string pattern = (fs::temp_directory_path() / "vexa-previews-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
  if (!mkdtemp(pattern.data())) fail("cannot create a scratch folder for the previews");
  const fs::path scratch = pattern;
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    // The atomic increment hands each index to one worker; with 3 jobs, a worker that draws 3 or
    // more stops.
    for (std::size_t i = next++; i < jobs.size(); i = next++) make_one(jobs[i], scratch);
  };
  // hardware_concurrency may return 0, hence the minimum of 1; 3 jobs on 8 processors start 3
  // threads.
  std::size_t count = std::min<std::size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (std::size_t i = 0; i < count; ++i) workers.emplace_back(worker);
  for (std::thread& t : workers) t.join();
  std::error_code ignored;
  // Removed before the failures are counted, so a failed run clears its folder too.
  fs::remove_all(scratch, ignored);
  int failed = 0;
  for (const Job& job : jobs)
    if (!job.error.empty()) {
      std::fprintf(stderr, "datagen: texture %s (line %d of vexa.tex) does not render:\n%s", job.texture.c_str(),
                   job.line, job.error.c_str());
      ++failed;
    }
  if (failed) fail("%d of %zu texture previews failed; no preview was written", failed, jobs.size());
}

}  // namespace

std::string preview_name(int line) { return "IMG/KOVA" + std::to_string(line) + ".img"; }

void make_some_texture_previews(const Output& out, const std::vector<int>& lines) {
  std::vector<TextureEntry> textures = texture_list();
  std::vector<Job> jobs;
  for (int line : lines) {
    if (line < 1 || line > int(textures.size())) fail("vexa.tex has no line %d (it has %zu)", line, textures.size());
    jobs.push_back({line, textures[std::size_t(line - 1)].name, {}, {}});
  }
  run_jobs(jobs);
  for (const Job& job : jobs) out.write(preview_name(job.line), job.file);
}

int texture_preview_count() { return int(texture_list().size()); }

void make_texture_previews(const Output& out) {
  std::vector<int> lines(texture_list().size());
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = int(i) + 1;
  make_some_texture_previews(out, lines);
}

}  // namespace datagen
