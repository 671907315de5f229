// JavaScript the wasm calls by name. Its dependencies pull in what SDL's own Web Audio code
// calls from its inline JavaScript but does not declare.
mergeInto(LibraryManager.library, {
  spotlight_page_audio_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  spotlight_page_audio_helpers: function () {},
});
