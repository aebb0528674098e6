/*
 * Turns recipe JSON into a Song: top-level settings first, then instruments, then tracks.
 * Instruments from the library and the recipe are merged before any is resolved, since "like" may
 * name one from either. Tracks come last because their notes need the hit pitch worked out for
 * their instrument. Note text is read token by token, with the beat handed from one pattern to the
 * next, so the order of calls sets the timing. Errors carry the recipe's name and end the parse;
 * no partial song is returned.
 */
#include "recipe.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace synth {

namespace {

using Json = nlohmann::ordered_json;

// Holds the name by reference, so a Context must not outlive the string it was made from.
struct Context {
    const std::string& name;
    RecipeError error(const std::string& what) const { return RecipeError(name + ": " + what); }
};

Wave waveOf(const std::string& w, const Context& c) {
    static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},     {"triangle", Wave::Triangle},
                                                   {"saw", Wave::Saw},       {"square", Wave::Square},
                                                   {"pulse", Wave::Pulse},   {"noise", Wave::Noise},
                                                   {"fm", Wave::Fm}};
    auto it = waves.find(w);
    if (it == waves.end()) throw c.error("unknown wave \"" + w + "\"");
    return it->second;
}

FilterKind filterOf(const std::string& f, const Context& c) {
    if (f == "none") return FilterKind::None;
    if (f == "lowpass") return FilterKind::Lowpass;
    if (f == "highpass") return FilterKind::Highpass;
    if (f == "bandpass") return FilterKind::Bandpass;
    throw c.error("unknown filter \"" + f + "\"");
}

// Applies the keys of one instrument object (after those of the one it is "like").
void applyInstrument(const Json& all, const std::string& key, Instrument& in, const Context& c,
                     std::set<std::string>& seen) {
    // Checked at every step of the recursion, so a "like" that names a missing instrument fails
    // here too.
    if (!all.contains(key)) throw c.error("unknown instrument \"" + key + "\"");
    // `seen` collects the keys of one "like" chain, so the caller passes an empty set per
    // instrument. With a like b and b like a, the second visit to a fails to insert and stops the
    // recursion.
    if (!seen.insert(key).second) throw c.error("instrument \"" + key + "\" is like itself");
    const Json& j = all.at(key);
    // The base goes first so that this object's own keys, applied below, overwrite the inherited
    // ones.
    if (j.contains("like")) applyInstrument(all, j.at("like").get<std::string>(), in, c, seen);
    // An absent key leaves the value alone, which keeps what the base set or the Instrument's
    // default.
    auto num = [&](const char* k, double& v) {
        if (j.contains(k)) v = j.at(k).get<double>();
    };
    static const std::set<std::string> known{
        "like",   "wave",   "duty",    "fmRatio",    "fmIndex",  "fmDecay",   "unison",       "detune",
        "noise",  "attack", "decay",   "sustain",    "release",  "gate",      "pitchDrop",    "pitchDecay",
        "slide",  "vibrato", "filter", "cutoff",     "q",        "filterEnv", "filterDecay",  "drive",
        "gain",   "pan",    "echo",    "reverb",     "note"};
    // A misspelt key would otherwise be ignored silently. "note" is accepted here but read in
    // parseRecipe, as it gives a pitch for "x" hits and not an Instrument field.
    for (const auto& [k, v] : j.items())
        if (!known.count(k)) throw c.error("instrument \"" + key + "\": unknown key \"" + k + "\"");
    if (j.contains("wave")) in.wave = waveOf(j.at("wave").get<std::string>(), c);
    if (j.contains("filter")) in.filter = filterOf(j.at("filter").get<std::string>(), c);
    // Zero and negative counts become 1.
    if (j.contains("unison")) in.unison = std::max(1, j.at("unison").get<int>());
    num("duty", in.duty);
    num("fmRatio", in.fmRatio);
    num("fmIndex", in.fmIndex);
    num("fmDecay", in.fmDecay);
    num("detune", in.detune);
    num("noise", in.noise);
    num("attack", in.attack);
    num("decay", in.decay);
    num("sustain", in.sustain);
    num("release", in.release);
    num("gate", in.gate);
    num("pitchDrop", in.pitchDrop);
    num("pitchDecay", in.pitchDecay);
    num("slide", in.slide);
    num("cutoff", in.cutoff);
    num("q", in.q);
    num("filterEnv", in.filterEnv);
    num("filterDecay", in.filterDecay);
    num("drive", in.drive);
    num("gain", in.gain);
    num("pan", in.pan);
    num("reverb", in.reverb);
    // Replaces the inherited vibrato as a whole: a two-element array sets the delay back to 0 even
    // if the base had one.
    if (j.contains("vibrato")) {
        const Json& v = j.at("vibrato");  // [rate Hz, depth semitones, delay s]
        in.vibratoRate = v.at(0).get<double>();
        in.vibratoDepth = v.at(1).get<double>();
        in.vibratoDelay = v.size() > 2 ? v.at(2).get<double>() : 0;
    }
    // All three elements are required; a shorter array makes at() throw, which parseRecipe reports
    // as a bad recipe.
    if (j.contains("echo")) {
        const Json& e = j.at("echo");  // [delay s, feedback, mix]
        in.echoTime = e.at(0).get<double>();
        in.echoFeedback = e.at(1).get<double>();
        in.echoMix = e.at(2).get<double>();
    }
}

// Reads a plain number or a fraction, so "1/2" gives 0.5.
double number(const std::string& s, const Context& c) {
    auto slash = s.find('/');
    try {
        size_t used = 0;
        if (slash == std::string::npos) {
            double v = std::stod(s, &used);
            // stod stops at the first character it can't use: "1.5x" uses 3 of 4 characters and is
            // refused. The throw lands in the catch below, which words the error.
            if (used != s.size()) throw std::invalid_argument(s);
            return v;
        }
        return std::stod(s.substr(0, slash)) / std::stod(s.substr(slash + 1));
    } catch (const std::exception&) {
        throw c.error("bad number \"" + s + "\"");
    }
}

// Tokens "C4:1/2@0.8", "C4,E4,G4:2", "r:1", "x:1/4", "|" from `start` beats on; returns the end.
double parsePattern(const std::string& text, double start, int transpose, double velocityScale, double hitFreq,
                    Track& track, const Context& c) {
    std::istringstream in(text);
    std::string token;
    double beat = start;
    // Kept from token to token: in "C4:1/2 D4" both notes last half a beat. It starts again at 1
    // for each call, while velocity goes back to 1 at each token.
    double length = 1;
    while (in >> token) {
        if (token == "|") continue;
        double velocity = 1;
        if (auto at = token.find('@'); at != std::string::npos) {
            velocity = number(token.substr(at + 1), c);
            token.resize(at);
        }
        if (auto colon = token.find(':'); colon != std::string::npos) {
            length = number(token.substr(colon + 1), c);
            token.resize(colon);
        }
        // Written as a negation so that NaN is refused as well. Without a positive length the beat
        // would not move forward.
        if (!(length > 0)) throw c.error("a note of no length in \"" + text + "\"");
        if (token != "r") {
            NoteEvent e{beat, length, {}, velocity * velocityScale};
            // Equal temperament: 12 semitones double the frequency, -12 halve it.
            double shift = std::pow(2.0, transpose / 12.0);
            // A hit takes the pitch of the instrument's "note" and is transposed like any other
            // note.
            if (token == "x") {
                e.freqs.push_back(hitFreq * shift);
            } else {
                // The names of a chord go into one event, so they share start, length and
                // velocity.
                std::istringstream notes(token);
                std::string n;
                while (std::getline(notes, n, ',')) {
                    try {
                        e.freqs.push_back(noteFrequency(n) * shift);
                    } catch (const RecipeError& err) {
                        // noteFrequency doesn't know the recipe, so its message is thrown again
                        // with the name in front.
                        throw c.error(err.what());
                    }
                }
            }
            track.notes.push_back(std::move(e));
        }
        // Rests move the beat too. From beat 0, "C4:1/2 r:1 D4" puts C4 at 0 and D4 at 1.5, and
        // returns 2.5.
        beat += length;
    }
    return beat;
}

}  // namespace

// Frequency in Hz of a letter, an optional # or b and an octave, tuned to A4 = 440. Octaves start
// at C, so A4 is semitone 9 of octave 4: (4 + 1) * 12 + 9 = 69, the MIDI number of A4.
double noteFrequency(const std::string& note) {
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') throw RecipeError("bad note \"" + note + "\"");
    int semi = semis[note[0] - 'A'];
    size_t i = 1;
    // The semitone may leave 0..11: Cb4 gives -1, hence MIDI 59, the same pitch as B3.
    if (note[i] == '#') ++semi, ++i;
    else if (note[i] == 'b') --semi, ++i;
    int octave = 0;
    try {
        size_t used = 0;
        octave = std::stoi(note.substr(i), &used);
        // The octave must fill the rest of the text. "C#" leaves nothing for stoi, which throws,
        // and "C4x" leaves a character over; both end as a bad note.
        if (used != note.size() - i) throw std::invalid_argument(note);
    } catch (const std::exception&) {
        throw RecipeError("bad note \"" + note + "\"");
    }
    int midi = (octave + 1) * 12 + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Settings absent from the JSON keep the Song's defaults; "tracks" is the one required top-level
// key.
Song parseRecipe(const std::string& text, const std::string& name, const std::string& library) {
    Context c{name};
    Json j, shared = Json::object();
    try {
        j = Json::parse(text);
        if (!library.empty()) shared = Json::parse(library);
    } catch (const Json::parse_error& e) {
        throw c.error(std::string("not JSON: ") + e.what());
    }
    Song song;
    try {
        if (j.contains("rate")) song.rate = j.at("rate").get<int>();
        if (j.contains("stereo")) song.stereo = j.at("stereo").get<bool>();
        if (j.contains("tempo")) song.tempo = j.at("tempo").get<double>();
        if (j.contains("beats")) song.beats = j.at("beats").get<double>();
        if (j.contains("intro")) song.intro = j.at("intro").get<double>();
        if (j.contains("loop")) song.loop = j.at("loop").get<bool>();
        if (j.contains("peak")) song.peak = j.at("peak").get<double>();
        if (j.contains("seed")) song.seed = j.at("seed").get<unsigned>();
        if (j.contains("reverb")) {
            const Json& r = j.at("reverb");  // [room 0..1, damping 0..1, wet level]
            song.reverbRoom = r.at(0).get<double>();
            song.reverbDamp = r.at(1).get<double>();
            song.reverbWet = r.at(2).get<double>();
        }
        if (song.rate < 8000 || song.rate > 96000) throw c.error("rate out of range");
        if (!(song.tempo > 0)) throw c.error("tempo must be positive");

        // A recipe instrument replaces a library one of the same name entirely, with no merging of
        // keys. Library instruments that are "like" that name then build on the recipe's version.
        Json instruments = shared;
        Json own = j.value("instruments", Json::object());
        for (const auto& [key, value] : own.items()) instruments[key] = value;
        std::map<std::string, double> hitFreq;
        for (const auto& [key, value] : instruments.items()) {
            Instrument in;
            std::set<std::string> seen;
            // Every instrument is resolved, used or not, so an error in any of them fails the
            // recipe. This must come before the walk below, which has no guard of its own against
            // a missing base or a circle.
            applyInstrument(instruments, key, in, c, seen);
            song.instruments[key] = in;
            std::string note = "C4";
            // Walks up the "like" chain and takes the nearest "note", or C4 if none has one. The
            // pointers stay valid because `instruments` isn't changed meanwhile.
            for (const Json* k = &value; k;) {
                if (k->contains("note")) {
                    note = k->at("note").get<std::string>();
                    break;
                }
                k = k->contains("like") ? &instruments.at(k->at("like").get<std::string>()) : nullptr;
            }
            hitFreq[key] = noteFrequency(note);
        }

        Json patterns = j.value("patterns", Json::object());
        for (const Json& t : j.at("tracks")) {
            Track track;
            track.instrument = t.at("inst").get<std::string>();
            // Checked before the hitFreq lookup, where operator[] would add an unknown name with
            // frequency 0.
            if (!song.instruments.count(track.instrument))
                throw c.error("track of unknown instrument \"" + track.instrument + "\"");
            double beat = t.value("at", 0.0);
            int transpose = t.value("transpose", 0);
            double velocity = t.value("velocity", 1.0);
            double hit = hitFreq[track.instrument];
            if (t.contains("notes"))
                beat = parsePattern(t.at("notes").get<std::string>(), beat, transpose, velocity, hit, track, c);
            // "play" goes on from the beat where "notes" ended if the track has both.
            if (t.contains("play")) {
                // "A B*2 C^-5": pattern names, each with an optional transposition and repeat.
                std::istringstream in(t.at("play").get<std::string>());
                std::string item;
                while (in >> item) {
                    int times = 1, shift = 0;
                    // The repeat is cut off first, so it must stand last: "C^-5*2" gives 2 times
                    // and a shift of -5, while "C*2^-5" fails as a bad number.
                    if (auto star = item.find('*'); star != std::string::npos) {
                        // The cast drops any fraction, and a count below 1 plays nothing.
                        times = static_cast<int>(number(item.substr(star + 1), c));
                        item.resize(star);
                    }
                    if (auto caret = item.find('^'); caret != std::string::npos) {
                        shift = static_cast<int>(number(item.substr(caret + 1), c));
                        item.resize(caret);
                    }
                    if (!patterns.contains(item)) throw c.error("unknown pattern \"" + item + "\"");
                    // Each pass starts where the last one ended: a 4-beat pattern played twice
                    // from beat 0 ends at 8. The shift adds to the track's transposition, so 12
                    // and -5 give 7.
                    for (int k = 0; k < times; ++k)
                        beat = parsePattern(patterns.at(item).get<std::string>(), beat, transpose + shift, velocity,
                                            hit, track, c);
                }
            }
            // Includes trailing rests, so it can lie after the end of the last note.
            track.endBeat = beat;
            song.tracks.push_back(std::move(track));
        }
    } catch (const Json::exception& e) {
        throw c.error(std::string("bad recipe: ") + e.what());
    }
    // An empty "tracks" array passes the lookup above and is refused here.
    if (song.tracks.empty()) throw c.error("no tracks");
    return song;
}

}  // namespace synth
