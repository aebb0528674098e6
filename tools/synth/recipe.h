#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// A sound recipe is a JSON object:
//
//   rate 44100, stereo false, tempo 60 (beats per minute: at 60 a beat is a second, which suits
//   effects), beats (the length; else the end of the longest track), intro 0 (seconds of silence
//   before the first beat: a music that loops from a start offset begins with that much), loop false
//   (tails wrap round to the first beat so the loop is seamless), peak 0.8 (the loudest sample),
//   reverb [room, damping, wet] (0.6, 0.4, 0.25), seed 1.
//   instruments: name -> object with the fields of Instrument below ("vibrato": [rate, depth, delay],
//   "echo": [seconds, feedback, mix], "note": the pitch of an "x" hit, "like": another instrument
//   whose keys this one starts from). Shared instruments come from a library file.
//   patterns: name -> note text. tracks: [{inst, notes (note text), play ("A B*2 C^-5": patterns,
//   repeats and transpositions in semitones), at (start beat), transpose, velocity}].
//
// Note text: tokens separated by spaces; "C4", "F#3" or "Bb5" a note, "C4,E4,G4" a chord, "x" a hit
// at the instrument's own pitch, "r" a rest; ":1/2" or ":0.25" sets the length in beats (kept for the
// following tokens), "@0.6" the velocity of that token; "|" marks bars and is ignored.

namespace synth {

// A recipe that cannot be read; the message says where.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise, Fm };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

struct Instrument {
    Wave wave = Wave::Square;
    double duty = 0.5;          // pulse width
    double fmRatio = 2;         // modulator frequency / carrier frequency
    double fmIndex = 0;         // modulation depth at the note's start
    double fmDecay = 0;         // seconds for the index to fall to a third (0: constant)
    int unison = 1;             // oscillators per note, spread by `detune` cents
    double detune = 0;
    double noise = 0;           // white noise mixed into a tonal wave
    double attack = 0.005, decay = 0.1, sustain = 0.8, release = 0.05;  // seconds, level
    double gate = 1;            // share of a note's length held before the release
    double pitchDrop = 0;       // semitones above the note at the start, falling away
    double pitchDecay = 0.05;   // seconds for the drop to fall to a third
    double slide = 0;           // semitones reached by the end of the held part, linearly
    double vibratoRate = 0, vibratoDepth = 0, vibratoDelay = 0;  // Hz, semitones, seconds
    FilterKind filter = FilterKind::None;
    double cutoff = 2000, q = 0.707;
    double filterEnv = 0, filterDecay = 0.2;  // Hz added at the start, seconds to a third
    double drive = 0;           // soft saturation amount
    double gain = 0.5, pan = 0;
    double echoTime = 0, echoFeedback = 0, echoMix = 0;
    double reverb = 0;          // send to the song's reverb
};

// One note (or chord, or drum hit) of a track, in beats.
struct NoteEvent {
    double beat;
    double beats;
    std::vector<double> freqs;
    double velocity;
};

struct Track {
    std::string instrument;
    std::vector<NoteEvent> notes;
    double endBeat = 0;
};

struct Song {
    int rate = 44100;
    bool stereo = false;
    double tempo = 60;       // beats per minute; 60 makes a beat one second
    double beats = 0;        // length; 0 means the end of the longest track
    double intro = 0;        // seconds of silence before the first beat
    bool loop = false;       // note tails wrap round to the first beat
    double peak = 0.8;       // the loudest sample after rendering
    double reverbRoom = 0.6, reverbDamp = 0.4, reverbWet = 0.25;
    std::map<std::string, Instrument> instruments;
    std::vector<Track> tracks;
    unsigned seed = 1;
};

// Reads a recipe; the name is used in error messages. `library` is a JSON object of shared
// instruments ("" for none) that the recipe's own instruments may use, extend or replace.
Song parseRecipe(const std::string& json, const std::string& name, const std::string& library = "");

// A note name such as "C4", "F#3" or "Bb5" as a frequency (A4 = 440 Hz).
double noteFrequency(const std::string& note);

}  // namespace synth
