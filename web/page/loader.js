// The game's data folder: fetched as one pack (data.pack, indexed by
// data.json; web/pack_data.py makes both) with its progress shown, and
// written into the game's file system under /data.

export const DATA_FOLDER = '/data';

// The whole body of `url`; onBytes(count) after every piece that arrives.
async function fetchBytes(url, onBytes) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  const reader = response.body.getReader();
  const pieces = [];
  let received = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    pieces.push(value);
    received += value.length;
    onBytes(received);
  }
  const bytes = new Uint8Array(received);
  let at = 0;
  for (const piece of pieces) {
    bytes.set(piece, at);
    at += piece.length;
  }
  return bytes;
}

// The files of the pack: [{path, bytes}], path relative to the data folder.
// onProgress(fraction) as the pack arrives.
export async function fetchData(onProgress) {
  const response = await fetch('data.json');
  if (!response.ok) throw new Error(`data.json: ${response.status} ${response.statusText}`);
  const index = await response.json();
  const pack = await fetchBytes('data.pack', (received) => onProgress(received / index.bytes));
  if (pack.length !== index.bytes) throw new Error(`data.pack: ${pack.length} bytes, expected ${index.bytes}`);
  return index.files.map((file) => ({ path: file.path, bytes: pack.subarray(file.offset, file.offset + file.size) }));
}

// Writes the files under DATA_FOLDER in the game's file system.
export function writeData(FS, files) {
  FS.mkdirTree(DATA_FOLDER);
  for (const file of files) {
    const path = `${DATA_FOLDER}/${file.path}`;
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, file.bytes);
  }
}
