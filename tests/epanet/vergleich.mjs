// Solves every NAME.inp of a folder with the EPANET engine (epanet-js) and
// compares its link flows with the simulation's in NAME.json (written by
// epanet_vergleich).
//
// At design the flows must agree within 3 % with the program's own friction
// factor and within 0.05 % with EPANET's (Swamee-Jain) swapped in. At part
// load only the second is checked, within 0.5 %: EPANET lets a closed valve
// pass a trickle (it keeps it as a link of tiny conductance), which shows in
// the small flows of part load; and the main pipes then run at Reynolds
// numbers between 2000 and 4000, where the program's critical zone and
// EPANET's interpolation are different models, so that the first comparison
// there measures the friction laws, not the solver.
//
// Prints one line per network and a closing line "N passed, M failed"; the
// exit status is 1 when any network fails.
//   node vergleich.mjs ORDNER
import { LinkProperty, Project, Workspace } from "epanet-js";
import fs from "node:fs";
import path from "node:path";

const GRENZE_PROGRAMM = 3.0; // per cent, at design
const GRENZE_SWAMEE_JAIN = 0.05; // at design
const GRENZE_SWAMEE_JAIN_TEILLAST = 0.5;

const ordner = process.argv[2];
if (!ordner) {
  console.error("Aufruf: node vergleich.mjs ORDNER");
  process.exit(2);
}
const ws = new Workspace();
await ws.loadModule();

// The largest deviation of EPANET's flows from ours, per cent of our flow
// (links that carry less than a millionth of the largest flow are left out).
function abweichung(modell, soll) {
  const groesste = Math.max(...Object.values(soll).map(Math.abs));
  let max = 0;
  let wo = "";
  for (const [id, q] of Object.entries(soll)) {
    if (Math.abs(q) < 1e-6 * groesste) continue;
    const e = modell.getLinkValue(modell.getLinkIndex(id), LinkProperty.Flow);
    const d = (Math.abs(e - q) / Math.abs(q)) * 100;
    if (d > max) {
      max = d;
      wo = id;
    }
  }
  return { max, wo };
}

const namen = fs
  .readdirSync(ordner)
  .filter((n) => n.endsWith(".json"))
  .map((n) => n.slice(0, -5))
  .sort();
let gut = 0;
let schlecht = 0;
let maxProgramm = 0;
let maxSwamee = 0;
let maxSwameeTeillast = 0;
for (const name of namen) {
  const soll = JSON.parse(fs.readFileSync(path.join(ordner, name + ".json"), "utf8"));
  ws.writeFile("netz.inp", new Uint8Array(fs.readFileSync(path.join(ordner, name + ".inp"))));
  const modell = new Project(ws);
  let zeile;
  let ok = false;
  try {
    modell.open("netz.inp", "netz.rpt", "");
    modell.solveH();
    const p = abweichung(modell, soll.programm);
    const s = abweichung(modell, soll.swameejain);
    if (soll.teillast) {
      maxSwameeTeillast = Math.max(maxSwameeTeillast, s.max);
      ok = s.max <= GRENZE_SWAMEE_JAIN_TEILLAST;
    } else {
      maxProgramm = Math.max(maxProgramm, p.max);
      maxSwamee = Math.max(maxSwamee, s.max);
      ok = p.max <= GRENZE_PROGRAMM && s.max <= GRENZE_SWAMEE_JAIN;
    }
    zeile =
      `${name.padEnd(28)} ${soll.fall.padEnd(20)} eigene Reibung ${p.max.toFixed(3).padStart(6)} %` +
      ` (${p.wo.padEnd(6)})  Swamee-Jain ${s.max.toFixed(5).padStart(8)} % (${s.wo})`;
  } catch (e) {
    zeile = `${name}: ${e.message}`;
  } finally {
    try {
      modell.close();
    } catch {}
  }
  console.log((ok ? "ok     " : "FEHLER ") + zeile);
  if (ok) gut++;
  else schlecht++;
}
console.log(
  `größte Abweichung bei Auslegung: eigene Reibung ${maxProgramm.toFixed(3)} %, ` +
    `Swamee-Jain ${maxSwamee.toFixed(5)} %; bei Teillast Swamee-Jain ${maxSwameeTeillast.toFixed(5)} %`,
);
console.log(`${gut} passed, ${schlecht} failed`);
process.exit(schlecht === 0 && gut > 0 ? 0 : 1);
