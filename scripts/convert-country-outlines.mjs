// Converts Natural Earth's 1:50m admin-0 countries (public domain, as npm's world-atlas delivers them) into the
// compact outline file that the globe reads. Run once, by hand; the build never runs it:
//
//   cd "$(mktemp -d)" && npm install world-atlas@2 topojson-client@3
//   node /path/to/scripts/convert-country-outlines.mjs /path/to/src/teams_real_life/assets/countries.outlines
//
// The countries stay in the order delivered, so that their indexes never move. The file is compressed as Qt's
// qUncompress reads it (the length as 4 bytes big-endian, then a zlib stream) and holds, little-endian:
//   "TXC1", u16 country count, then for each country: u8 name length, the name in UTF-8, u16 region count;
//   for each region (a polygon): u16 ring count, the outer ring first; for each ring: u32 point count, then
//   the points as i16 longitude / 180 * 32767 and i16 latitude / 90 * 32767.
import {createRequire} from "node:module";
import {writeFileSync} from "node:fs";
import {deflateSync} from "node:zlib";
import {join} from "node:path";

const require = createRequire(join(process.cwd(), "package.json"));
const topology = require("world-atlas/countries-50m.json");
const {feature} = require("topojson-client");

const out = process.argv[2];
if (!out) {
    console.error("usage: node convert-country-outlines.mjs OUTPUT");
    process.exit(1);
}

const chunks = [];
const push = (size, write) => {
    const buffer = Buffer.alloc(size);
    write(buffer);
    chunks.push(buffer);
};
const quantise = (value, range) => Math.max(-32767, Math.min(32767, Math.round(value / range * 32767)));

const countries = feature(topology, topology.objects.countries).features;
chunks.push(Buffer.from("TXC1", "ascii"));
push(2, b => b.writeUInt16LE(countries.length));
let points = 0;
for (const country of countries) {
    const name = Buffer.from(country.properties.name ?? "", "utf8");
    push(1, b => b.writeUInt8(name.length));
    chunks.push(name);
    const geometry = country.geometry;
    const polygons = !geometry ? [] : geometry.type === "Polygon" ? [geometry.coordinates] : geometry.coordinates;
    push(2, b => b.writeUInt16LE(polygons.length));
    for (const rings of polygons) {
        push(2, b => b.writeUInt16LE(rings.length));
        for (const ring of rings) {
            push(4, b => b.writeUInt32LE(ring.length));
            push(4 * ring.length, b => ring.forEach(([lon, lat], i) => {
                b.writeInt16LE(quantise(lon, 180), 4 * i);
                b.writeInt16LE(quantise(lat, 90), 4 * i + 2);
            }));
            points += ring.length;
        }
    }
}
const raw = Buffer.concat(chunks);
const length = Buffer.alloc(4);
length.writeUInt32BE(raw.length);
writeFileSync(out, Buffer.concat([length, deflateSync(raw, {level: 9})]));
console.log(`${countries.length} countries, ${points} points, ${raw.length} bytes before compression`);
