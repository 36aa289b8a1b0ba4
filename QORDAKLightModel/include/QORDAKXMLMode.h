#pragma once

// The output form of a light-model generation.
enum QORDAKXMLMode : int {
  // A new buffer with the UTF-8 text compressed by zlib at level 9, with its raw and compressed
  // lengths.
  QORDAKXMLCompressed = 0,
  // The Base64 form of the document text.
  QORDAKXMLBase64 = 1,
  // The document text itself.
  QORDAKXMLPlain = 2,
};
