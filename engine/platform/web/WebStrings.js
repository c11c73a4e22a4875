// A C string on the wasm heap for a JS string; the caller frees it.
function wdNewCString(text) {
  text = String(text);
  var size = lengthBytesUTF8(text) + 1;
  var pointer = _malloc(size);
  stringToUTF8(text, pointer, size);
  return pointer;
}
