#pragma once

// The plug-in neither takes nor makes MIDI, so its algorithm context holds no MIDI node: the
// node stays an incomplete type that JUCE's client names only in code it leaves out.
class AAX_IMIDINode;
struct AAX_CMidiPacket;
