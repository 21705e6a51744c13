// The files a user may upload: circuit files, by their extension, with the one size
// each kind has (whole records of the programs' circuit formats).
window.suiteFileKinds = {
  KWE: { bytes: 10752, what: "a kwel circuit file" },
  PUX: { bytes: 8704, what: "a puxan or zepin circuit file" },
};
