-- The meadow of a player a few minutes in: a dozen cats of the kinds that come without keys,
-- of the sizes balloons bring. Seeded into a store that exists, so that start-up keeps it.
INSERT OR REPLACE INTO prefs VALUES
  ('ParamNeko0', 'neko_orange_tabby,1,1,0,0,0'),
  ('ParamNeko1', 'neko_brown_tabby,0.8,1.2,0,0,0'),
  ('ParamNeko2', 'neko_grey_tabby,1.1,0.9,0,0,0'),
  ('ParamNeko3', 'neko_snow_white,0.9,1,0,0,0'),
  ('ParamNeko4', 'neko_midnight_black,1.2,0.8,0,0,0'),
  ('ParamNeko5', 'neko_calico,0.85,1.1,0,0,0'),
  ('ParamNeko6', 'neko_tuxedo,1,1,0,0,0'),
  ('ParamNeko7', 'neko_tortoiseshell,0.95,1,0,0,0'),
  ('ParamNeko8', 'neko_spots,1.05,0.9,0,0,0'),
  ('ParamNeko9', 'neko_cream,0.8,1.2,0,0,0'),
  ('ParamNeko10', 'neko_orange_tabby,1.15,0.85,0,0,0'),
  ('ParamNeko11', 'neko_calico,0.9,1.1,0,0,0');
