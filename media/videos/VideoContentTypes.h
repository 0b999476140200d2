#pragma once

// Which video list the "Video" scene opens with.
enum class VideoContentTypes { Shows = 0, Rhymes = 1 };
